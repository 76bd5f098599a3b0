/*
 * Gives each remote value's name one compile-time constant, so that a misspelt name fails to
 * compile instead of missing at run time. The constants are views of string literals, which live
 * as long as the program, so they can be copied and kept without an owner. The text itself is what
 * the rule table in r_settings_ranges.cpp is looked up by, and a key that finds no rule there is
 * reported as unknown. A new key therefore needs both a constant here and a rule there.
 */
#pragma once

#include <string_view>

namespace vorl {

/// The names of the remote values, reached as `RSettings::ShieldCost`. `MaskFeatures` and
/// `MissionsInfo` are prefixes, to be followed by a mask's index or a mission's type.
struct RSettingsKeys {
    using Key = std::string_view;

    /// How many masks and mission types there are, each with its own key.
    static constexpr int kMaskCount = 16;
    // Types 0 to 7 get entries of their own in the rule table. This is not the upper limit: a key
    // for type 8 to 99 is still recognised by its form, but `Tunables` does not list it.
    static constexpr int kMissionTypes = 8;

    // Ads and monetisation pacing
    static constexpr Key CrosspromoType = "CrosspromoType";
    // The capital P differs from `CrosspromoType` above. Keys are matched character by character,
    // so both spellings have to stay as they are.
    static constexpr Key CrossPromoAvailable = "CrossPromoAvailable";
    static constexpr Key AdsInterstitialDelay = "AdsInterstitialDelay";
    static constexpr Key AdsDailyVideoLimit = "AdsDailyVideoLimit";
    static constexpr Key IgnoreSafeAreaForBanner = "IgnoreSafeAreaForBanner";
    static constexpr Key GamesToMonetize = "GamesToMonetize";
    static constexpr Key RevenueFactorI = "RevenueFactorI";
    static constexpr Key RevenueFactorA = "RevenueFactorA";
    static constexpr Key UpgradeForAds = "UpgradeForAds";

    // Economy and rewards
    static constexpr Key FreeChestsCount = "FreeChestsCount";
    // A decimal from 0 to 600, while the counts and rewards around it are whole numbers.
    static constexpr Key SkipVideoChestDelay = "SkipVideoChestDelay";
    static constexpr Key AllDotsReward = "AllDotsReward";
    static constexpr Key VideoAdReward = "VideoAdReward";
    static constexpr Key ShieldCost = "ShieldCost";
    static constexpr Key CoinsSubscription = "CoinsSubscription";
    static constexpr Key FollowChests = "FollowChests";
    // The six packs are separate keys with one number each, not a list. Each starts from 1, so a
    // pack worth 0 is refused.
    static constexpr Key PackOfCoinsValue0 = "PackOfCoinsValue0";
    static constexpr Key PackOfCoinsValue1 = "PackOfCoinsValue1";
    static constexpr Key PackOfCoinsValue2 = "PackOfCoinsValue2";
    static constexpr Key PackOfCoinsValue3 = "PackOfCoinsValue3";
    static constexpr Key PackOfCoinsValue4 = "PackOfCoinsValue4";
    static constexpr Key PackOfCoinsValue5 = "PackOfCoinsValue5";
    // The four upgrade costs are lists, such as "100 200 400", with no more entries than a
    // power-up has levels.
    static constexpr Key UpgradeCoinAddictCost = "UpgradeCoinAddictCost";
    static constexpr Key UpgradeMagnetCost = "UpgradeMagnetCost";
    static constexpr Key UpgradeFreezeCost = "UpgradeFreezeCost";
    static constexpr Key UpgradeScoreBoosterCost = "UpgradeScoreBoosterCost";
    // A list as well, with at most `kMaskCount` costs, so raising that count also lengthens what
    // is accepted here.
    static constexpr Key MaskUnlockCost = "MaskUnlockCost";
    static constexpr Key EnergyMax = "EnergyMax";
    // Whole seconds from 1 to 31536000, which is 365 days. Unlike the cooldowns of a run, it can
    // be neither 0 nor a decimal.
    static constexpr Key EnergyCooldown = "EnergyCooldown";
    static constexpr Key EnergyRefillCost = "EnergyRefillCost";
    static constexpr Key ChestCost = "ChestCost";
    static constexpr Key ChestMax = "ChestMax";
    static constexpr Key ChestCooldown = "ChestCooldown";

    // Roulette
    static constexpr Key RouletteContent = "RouletteContent";
    // A list of whole numbers from 0 to 100. The box chances below are single weights from 0 to
    // 1000 instead.
    static constexpr Key RouletteWinChances = "RouletteWinChances";
    static constexpr Key RouletteMoneyBaseValue = "RouletteMoneyBaseValue";
    static constexpr Key RouletteMoneyBoxMin = "RouletteMoneyBoxMin";
    static constexpr Key RouletteMoneyBoxMax = "RouletteMoneyBoxMax";
    static constexpr Key RouletteBoxChanceMask = "RouletteBoxChanceMask";
    static constexpr Key RouletteBoxChanceMoney = "RouletteBoxChanceMoney";
    static constexpr Key RouletteBoxChanceShields = "RouletteBoxChanceShields";
    static constexpr Key RouletteBoxChanceEnergy = "RouletteBoxChanceEnergy";

    // Power-ups
    static constexpr Key ShieldsCountMax = "ShieldsCountMax";
    // Starts from 1, while `ShieldCooldown` may be 0.
    static constexpr Key ShieldDuration = "ShieldDuration";
    static constexpr Key ShieldCooldown = "ShieldCooldown";
    // A list of whole numbers from 0 to 100. The three durations below are lists too, but each of
    // their entries is from 1 to 600.
    static constexpr Key CoinAddictEffect = "CoinAddictEffect";
    static constexpr Key FreezeDuration = "FreezeDuration";
    static constexpr Key MagnetDuration = "MagnetDuration";
    static constexpr Key ScoreBoosterDuration = "ScoreBoosterDuration";
    static constexpr Key PowerupCooldown = "PowerupCooldown";
    static constexpr Key PowerupCooldownVar = "PowerupCooldownVar";
    static constexpr Key PowerupAddictChance = "PowerupAddictChance";
    static constexpr Key PowerupFreezeChance = "PowerupFreezeChance";
    static constexpr Key PowerupMagnetChance = "PowerupMagnetChance";
    static constexpr Key PowerupScoreChance = "PowerupScoreChance";
    static constexpr Key PowerupScoreAdd = "PowerupScoreAdd";
    // A fraction from 0 to 1, and so is the bonus chance: 0.25 fits and 25 does not. The four
    // power-up chances above are whole weights up to 1000.
    static constexpr Key CoinChance = "CoinChance";
    static constexpr Key BonusCoinChance = "BonusCoinChance";

    // Masks
    static constexpr Key MaskFeatures = "MaskFeatures";

    // Run
    static constexpr Key PlayerSpeed = "PlayerSpeed";
    static constexpr Key ReviveCost = "ReviveCost";
    static constexpr Key ReviveTimeout = "ReviveTimeout";
    static constexpr Key RevivesCountStages = "RevivesCountStages";
    static constexpr Key RevivesCountStory = "RevivesCountStory";
    static constexpr Key LavaSpeedInit = "LavaSpeedInit";
    static constexpr Key LavaSpeedMax = "LavaSpeedMax";
    // Starts from 0.1, so a snake cannot be given a speed of 0, while both lava speeds can.
    static constexpr Key SnakeSpeed = "SnakeSpeed";

    // Arcade zones
    static constexpr Key ZoneSectionsCountInit = "ZoneSectionsCountInit";
    // May be 0, while the initial count has to be at least 1.
    static constexpr Key ZoneSectionsCountStep = "ZoneSectionsCountStep";
    static constexpr Key ZoneBonusesSectionsCount = "ZoneBonusesSectionsCount";
    static constexpr Key ZoneBonusCooldown = "ZoneBonusCooldown";
    static constexpr Key ZoneBonusCooldownVar = "ZoneBonusCooldownVar";
    // Each entry has exactly six weights between colons and the entries stand between blanks, as
    // in "10:20:30:0:5:5 0:0:40:20:20:20" for two zones.
    static constexpr Key ZoneSectionChances = "ZoneSectionChances";
    // The count, cycle, offset and cooldown keys from here down to the portals are lists with one
    // entry for a zone, at most 100 of them.
    static constexpr Key SnakesCountMin = "SnakesCountMin";
    static constexpr Key SnakesCountMax = "SnakesCountMax";
    static constexpr Key SnakeCyclesMin = "SnakeCyclesMin";
    static constexpr Key SnakeCyclesMax = "SnakeCyclesMax";
    // The offsets start from 1, while the counts and cycles may be 0.
    static constexpr Key SnakeOffsetMin = "SnakeOffsetMin";
    static constexpr Key SnakeOffsetMax = "SnakeOffsetMax";
    static constexpr Key SnakeCooldown = "SnakeCooldown";
    static constexpr Key SnakeCooldownVar = "SnakeCooldownVar";
    static constexpr Key MonkeysCountMin = "MonkeysCountMin";
    static constexpr Key MonkeysCountMax = "MonkeysCountMax";
    static constexpr Key MonkeyCooldown = "MonkeyCooldown";
    static constexpr Key MonkeyCooldownVar = "MonkeyCooldownVar";
    static constexpr Key PlatformsCooldown = "PlatformsCooldown";
    static constexpr Key PlatformsCooldownVar = "PlatformsCooldownVar";
    static constexpr Key TramplinsCooldown = "TramplinsCooldown";
    static constexpr Key TramplinsCooldownVar = "TramplinsCooldownVar";
    static constexpr Key PortalsCooldown = "PortalsCooldown";
    static constexpr Key PortalsCooldownVar = "PortalsCooldownVar";

    // Player level
    static constexpr Key LevelsTargets = "LevelsTargets";

    // Offers
    static constexpr Key SpecialOfferTimestamp = "SpecialOfferTimestamp";
    static constexpr Key SpecialOfferTimeLimit = "SpecialOfferTimeLimit";
    static constexpr Key SpecialOfferCoins = "SpecialOfferCoins";
    static constexpr Key SpecialOfferSpins = "SpecialOfferSpins";
    // The four local offer keys are lists of up to 100 entries, while the special offer has a
    // single number in each key. An offset may be 0, but a local time limit is at least 1.
    static constexpr Key LocalOfferTimeOffsets = "LocalOfferTimeOffsets";
    static constexpr Key LocalOfferTimeLimits = "LocalOfferTimeLimits";
    static constexpr Key LocalOfferCoins = "LocalOfferCoins";
    static constexpr Key LocalOfferSpins = "LocalOfferSpins";

    // Missions
    static constexpr Key MissionsTypesCount = "MissionsTypesCount";
    // The targets of one type stand between colons, not blanks: the key for type 3 could hold
    // "10:50:100", which is three targets.
    static constexpr Key MissionsInfo = "MissionsInfo";
    // Lists mission types by number, from 0 to 99, between blanks, as in "0 3 5".
    static constexpr Key MissionsToRepeat = "MissionsToRepeat";
    static constexpr Key MissionsRewards = "MissionsRewards";

    // Links and rating
    static constexpr Key UrlSubscriptionI = "UrlSubscriptionI";
    static constexpr Key UrlSubscriptionA = "UrlSubscriptionA";
    static constexpr Key UrlPrivacyI = "UrlPrivacyI";
    static constexpr Key UrlPrivacyA = "UrlPrivacyA";
    static constexpr Key UrlTermsI = "UrlTermsI";
    static constexpr Key UrlTermsA = "UrlTermsA";
    static constexpr Key ShareScoreUrlI = "ShareScoreUrlI";
    static constexpr Key ShareScoreUrlA = "ShareScoreUrlA";
    static constexpr Key RateUsUrl = "RateUsUrl";
    static constexpr Key RateUsUrlIOS = "RateUsUrlIOS";
    static constexpr Key RateUsUrlAndroid = "RateUsUrlAndroid";
    // Holds a flag, not an address; the addresses are in the `RateUsUrl` keys above.
    static constexpr Key RateViaUrl = "RateViaUrl";
    // A list of zeros and ones, at most as long as the highest number of player levels.
    static constexpr Key RateUsMap = "RateUsMap";
    static constexpr Key RateUsLevels = "RateUsLevels";

    // Prompts and notifications
    static constexpr Key ShowRefillMap = "ShowRefillMap";
    static constexpr Key AskNotificationDelay = "AskNotificationDelay";
    // Both repetition keys also accept an empty text, besides a list of seconds such as "3600
    // 86400".
    static constexpr Key NotificationFreeSpinsRepetitions = "NotificationFreeSpinsRepetitions";
    static constexpr Key NotificationFullEnergyRepetitions = "NotificationFullEnergyRepetitions";
    static constexpr Key NotifyAfterEmptyEnergy = "NotifyAfterEmptyEnergy";
    static constexpr Key NotifyFullEnergy = "NotifyFullEnergy";
    static constexpr Key NotifyFreeSpins = "NotifyFreeSpins";
    static constexpr Key NotifyLocalOffer = "NotifyLocalOffer";
    static constexpr Key NotifyEnergyFirst = "NotifyEnergyFirst";
    // Accepted as free text, so a mistake in its form is not noticed by the check of remote
    // values. The same holds for `PushApplicationId` and the address keys.
    static constexpr Key NotificationsWindows = "NotificationsWindows";
    static constexpr Key TapticOnButtons = "TapticOnButtons";
    static constexpr Key UseServerTime = "UseServerTime";
    static constexpr Key PushApplicationId = "PushApplicationId";
};

}  // namespace vorl
