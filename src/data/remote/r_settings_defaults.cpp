/*
 * Fills the default tables of the settings, one function for each area of the game, and then has
 * them checked as a whole. The type of the literal picks the table: whole numbers and flags go to
 * the ints, numbers with a point to the floats, quoted text to the texts. Lists are texts with
 * blanks between their entries, and some entries are records with colons inside. InitDefaults
 * starts from empty tables, so it can run again without meeting its own keys.
 */
#include <fmt/format.h>

#include "data/r_settings.h"
#include "data/records/roulette_sector_info.h"
#include "services/services.h"

namespace vorl {
namespace {

// Becomes the front part of the link in SetLinkDefaults.
constexpr std::string_view kStoreLinkScheme = "store";

using R = RSettings;

void SetAdDefaults() {
    R::SetDefault(R::CrosspromoType, 0);
    // Kept as the int 1, which GetBool reads as true.
    R::SetDefault(R::CrossPromoAvailable, true);
    R::SetDefault(R::AdsInterstitialDelay, 0);
    R::SetDefault(R::AdsDailyVideoLimit, 5);
    R::SetDefault(R::IgnoreSafeAreaForBanner, false);
    R::SetDefault(R::GamesToMonetize, 0);
    // The point matters: as a float this is found by GetFloat, while GetInt would give 0.
    R::SetDefault(R::RevenueFactorI, 1.0f);
    R::SetDefault(R::RevenueFactorA, 1.0f);
    R::SetDefault(R::UpgradeForAds, false);
}

void SetEconomyDefaults() {
    R::SetDefault(R::FreeChestsCount, 1);
    R::SetDefault(R::SkipVideoChestDelay, 3.0f);
    R::SetDefault(R::AllDotsReward, 25);
    R::SetDefault(R::VideoAdReward, 200);
    R::SetDefault(R::ShieldCost, 200);
    R::SetDefault(R::CoinsSubscription, 20);
    R::SetDefault(R::FollowChests, 1);
    // Six separate int keys and not a list, so each is read by its own name and not by index.
    R::SetDefault(R::PackOfCoinsValue0, 1000);
    R::SetDefault(R::PackOfCoinsValue1, 3300);
    R::SetDefault(R::PackOfCoinsValue2, 6800);
    R::SetDefault(R::PackOfCoinsValue3, 11500);
    R::SetDefault(R::PackOfCoinsValue4, 24000);
    R::SetDefault(R::PackOfCoinsValue5, 62500);
    // Nine entries against the ten of CoinAddictEffect, as many as there are steps from one of
    // those to the next. The three lists of costs below pair with the three durations in the same
    // way.
    R::SetDefault(R::UpgradeCoinAddictCost, "200 400 800 1000 1500 2000 3000 4000 5000");
    R::SetDefault(R::UpgradeMagnetCost, "200 400 800 1000 1500 2000 3000 4000 5000");
    R::SetDefault(R::UpgradeFreezeCost, "200 400 800 1000 1500 2000 3000 4000 5000");
    R::SetDefault(R::UpgradeScoreBoosterCost, "200 400 800 1000 1500 2000 3000 4000 5000");
    // Ten entries: index 12 reads 5000 when clamped and 0 when not.
    R::SetDefault(R::MaskUnlockCost, "0 200 500 1000 1000 1000 2000 3000 4000 5000");
    R::SetDefault(R::EnergyMax, 5);
    R::SetDefault(R::EnergyCooldown, 1800);
    R::SetDefault(R::EnergyRefillCost, 1000);
    R::SetDefault(R::ChestCost, 200);
    R::SetDefault(R::ChestMax, 1);
    R::SetDefault(R::ChestCooldown, 14400);
}

void SetRouletteDefaults() {
    // Eight sectors, each a RouletteContentType by number and its value: "0:8" is coins, "3:1" a
    // shield.
    R::SetDefault(R::RouletteContent, kDefaultRouletteContent);
    R::SetDefault(R::RouletteWinChances, "100 50 0");
    // The unit for the coin sectors: one with the value 8 stands for 8 * 25 = 200 coins, one with
    // 10 for 250.
    R::SetDefault(R::RouletteMoneyBaseValue, 25);
    // May not exceed RouletteMoneyBoxMax. If the service sends 15 for this key alone, it clashes
    // with the default maximum of 12, and the defaults of both keys hold.
    R::SetDefault(R::RouletteMoneyBoxMin, 8);
    R::SetDefault(R::RouletteMoneyBoxMax, 12);
    R::SetDefault(R::RouletteBoxChanceMask, 2);
    R::SetDefault(R::RouletteBoxChanceMoney, 5);
    R::SetDefault(R::RouletteBoxChanceShields, 3);
    R::SetDefault(R::RouletteBoxChanceEnergy, 0);
}

void SetPowerupDefaults() {
    R::SetDefault(R::ShieldsCountMax, 10);
    R::SetDefault(R::ShieldDuration, 30.0f);
    R::SetDefault(R::ShieldCooldown, 0.0f);
    // Ten entries, as in the three durations below. A longer list here needs a longer list of
    // costs as well.
    R::SetDefault(R::CoinAddictEffect, "10 12 15 18 21 24 27 30 35 40");
    R::SetDefault(R::FreezeDuration, "5 6 7 8 9 10 11 12 13 14");
    R::SetDefault(R::MagnetDuration, "5 6 8 10 12 14 16 18 19 20");
    R::SetDefault(R::ScoreBoosterDuration, "5 6 8 10 12 14 16 18 19 20");
    R::SetDefault(R::PowerupCooldown, 5.0f);
    R::SetDefault(R::PowerupCooldownVar, 5.0f);
    R::SetDefault(R::PowerupAddictChance, 10);
    R::SetDefault(R::PowerupFreezeChance, 10);
    R::SetDefault(R::PowerupMagnetChance, 10);
    R::SetDefault(R::PowerupScoreChance, 10);
    R::SetDefault(R::PowerupScoreAdd, 5);
    // A float, unlike the four power-up chances above, which are ints.
    R::SetDefault(R::CoinChance, 0.05f);
    R::SetDefault(R::BonusCoinChance, 0.3f);
}

// One key for each index in ShippedMasks, from "MaskFeatures0" to "MaskFeatures15". The number
// before a colon agrees with MaskFeatureType and the one after it is the percentage: "1:20 7" is
// MoreCoins by 20 and NoSnakes, which takes no value. Changing the order of that enum would change
// what these texts mean.
void SetMaskDefaults() {
    R::SetDefault(R::Numbered(R::MaskFeatures, 0), "0");
    R::SetDefault(R::Numbered(R::MaskFeatures, 1), "1:20");
    R::SetDefault(R::Numbered(R::MaskFeatures, 2), "6:20");
    R::SetDefault(R::Numbered(R::MaskFeatures, 3), "1:20 7");
    R::SetDefault(R::Numbered(R::MaskFeatures, 4), "4:10 1:20");
    R::SetDefault(R::Numbered(R::MaskFeatures, 5), "1:20 8");
    R::SetDefault(R::Numbered(R::MaskFeatures, 6), "1:30 3:10");
    R::SetDefault(R::Numbered(R::MaskFeatures, 7), "6:10 3:10 4:10");
    R::SetDefault(R::Numbered(R::MaskFeatures, 8), "1:35 3:15 2:15");
    R::SetDefault(R::Numbered(R::MaskFeatures, 9), "1:40 2:20 3:20");
    R::SetDefault(R::Numbered(R::MaskFeatures, 10), "6:35");
    R::SetDefault(R::Numbered(R::MaskFeatures, 11), "1:50");
    R::SetDefault(R::Numbered(R::MaskFeatures, 12), "1:30 2:20");
    R::SetDefault(R::Numbered(R::MaskFeatures, 13), "5:40");
    R::SetDefault(R::Numbered(R::MaskFeatures, 14), "1:20 5:20");
    R::SetDefault(R::Numbered(R::MaskFeatures, 15), "1:40 4:20 3:20");
}

void SetRunDefaults() {
    R::SetDefault(R::PlayerSpeed, 5.0f);
    R::SetDefault(R::ReviveCost, 200);
    R::SetDefault(R::ReviveTimeout, 5.0f);
    R::SetDefault(R::RevivesCountStages, 3);
    R::SetDefault(R::RevivesCountStory, 1);
    // A starting speed above LavaSpeedMax would count as a clash and stop the set-up with an
    // exception.
    R::SetDefault(R::LavaSpeedInit, 0.19f);
    R::SetDefault(R::LavaSpeedMax, 0.38f);
    R::SetDefault(R::SnakeSpeed, 1.67f);
}

void SetZoneDefaults() {
    R::SetDefault(R::ZoneSectionsCountInit, 10);
    R::SetDefault(R::ZoneSectionsCountStep, 2);
    R::SetDefault(R::ZoneBonusesSectionsCount, "30 6");
    R::SetDefault(R::ZoneBonusCooldown, 40.0f);
    R::SetDefault(R::ZoneBonusCooldownVar, 20.0f);
    // Seven records of six numbers. The two literals join into one text, so the blank at the end
    // of the first is needed: without it the sixth and seventh records would run together.
    R::SetDefault(R::ZoneSectionChances,
                  "1:0:0:0:0:0 2:1:1:0:0:0 4:3:3:0:0:0 1:1:1:1:0:0 3:5:5:5:0:2 10:23:23:24:0:20 "
                  "5:22:22:21:0:30");
    // Quoted although it is a single number, because lookups by index only find text defaults; as
    // an int it would read as 0 there.
    R::SetDefault(R::SnakesCountMin, "1");
    R::SetDefault(R::SnakesCountMax, "1");
    R::SetDefault(R::SnakeCyclesMin, "1");
    // A zone past the end of a list takes its last entry. In the third zone the minimum is thus 1,
    // from the one entry above, and the maximum 2, so the pair is in order.
    R::SetDefault(R::SnakeCyclesMax, "1 1 2 3");
    R::SetDefault(R::SnakeOffsetMin, "1");
    R::SetDefault(R::SnakeOffsetMax, "3");
    // With a clamped index the first zone reads 0 and all later ones 30.
    R::SetDefault(R::SnakeCooldown, "0.0 30.0");
    R::SetDefault(R::SnakeCooldownVar, "0.0 10.0");
    R::SetDefault(R::MonkeysCountMin, "1");
    R::SetDefault(R::MonkeysCountMax, "1 1 2 3");
    // Four entries, as in MonkeyCooldownVar. The clash check does not compare these two lists, so
    // their lengths have to be kept alike by hand.
    R::SetDefault(R::MonkeyCooldown, "0.0 20.0 10.0 5.0");
    R::SetDefault(R::MonkeyCooldownVar, "0.0 10.0 10.0 10.0");
    R::SetDefault(R::PlatformsCooldown, "0.0 30.0");
    R::SetDefault(R::PlatformsCooldownVar, "0.0 10.0");
    R::SetDefault(R::TramplinsCooldown, "30.0");
    R::SetDefault(R::TramplinsCooldownVar, "10.0");
    R::SetDefault(R::PortalsCooldown, "40.0");
    R::SetDefault(R::PortalsCooldownVar, "20.0");
}

void SetLevelDefaults() {
    // Twenty rising numbers. The blank that ends the first literal keeps 684163 and 987038 apart.
    R::SetDefault(R::LevelsTargets,
                  "0 1000 3600 8670 17458 31738 54015 87802 138000 211415 317460 469104 684163 "
                  "987038 1411063 2001669 2820643 3951851 5508926 7645579");
}

void SetOfferDefaults() {
    // Has to stay an int: a float holds about seven digits and would round these ten.
    R::SetDefault(R::SpecialOfferTimestamp, 1480602477);
    R::SetDefault(R::SpecialOfferTimeLimit, 86400);
    R::SetDefault(R::SpecialOfferCoins, 5000);
    R::SetDefault(R::SpecialOfferSpins, 5);
    R::SetDefault(R::LocalOfferTimeOffsets, "172800 432000");
    // This list, the coins and the spins go together by place, three entries each. Four coins from
    // the service would clash and bring back the defaults of all three; a single entry is accepted
    // as one for all.
    R::SetDefault(R::LocalOfferTimeLimits, "86400 86400 86400");
    R::SetDefault(R::LocalOfferCoins, "1100 3500 7100");
    R::SetDefault(R::LocalOfferSpins, "3 3 3");
}

void SetMissionDefaults() {
    // Equals the number of MissionType values and of the MissionsInfo keys below, numbered 0 to 7.
    R::SetDefault(R::MissionsTypesCount, 8);
    // The number in the key is the MissionType, here CompleteStage. Colons part the levels, whose
    // count differs: seven here, six for type 3 and five for type 5.
    R::SetDefault(R::Numbered(R::MissionsInfo, 0), "2:7:12:17:22:37:49");
    R::SetDefault(R::Numbered(R::MissionsInfo, 1), "1:5:10:20:30:40:50");
    R::SetDefault(R::Numbered(R::MissionsInfo, 2), "500:1000:2000:3000:5000:7000:10000");
    R::SetDefault(R::Numbered(R::MissionsInfo, 3), "5:10:15:25:35:50");
    R::SetDefault(R::Numbered(R::MissionsInfo, 4), "5:10:15:20:25:35:45");
    R::SetDefault(R::Numbered(R::MissionsInfo, 5), "2:3:5:10:15");
    R::SetDefault(R::Numbered(R::MissionsInfo, 6), "200:500:1000:1500:2000:4000:7000");
    R::SetDefault(R::Numbered(R::MissionsInfo, 7), "3:5:10:15:20:25:30");
    // Types 0 and 4, CompleteStage and CompleteStageNoRevive, are left out.
    R::SetDefault(R::MissionsToRepeat, "1 2 3 5 6 7");
    // Seven entries, as many as the longest of the MissionsInfo lists.
    R::SetDefault(R::MissionsRewards, "25 50 50 75 75 100 100");
}

void SetLinkDefaults() {
    R::SetDefault(R::UrlSubscriptionI, "");
    R::SetDefault(R::UrlSubscriptionA, "");
    R::SetDefault(R::UrlPrivacyI, "");
    R::SetDefault(R::UrlPrivacyA, "");
    R::SetDefault(R::UrlTermsI, "");
    R::SetDefault(R::UrlTermsA, "");
    R::SetDefault(R::ShareScoreUrlI, "");
    R::SetDefault(R::ShareScoreUrlA, "");
    R::SetDefault(R::RateUsUrl, "");
    R::SetDefault(R::RateUsUrlIOS, "");
    // Put together while the defaults are built, so the services and their application id must be
    // in place before the first lookup of any setting.
    R::SetDefault(R::RateUsUrlAndroid, fmt::format("{}://details?id={}", kStoreLinkScheme,
                                                   Services::current().settings.applicationId));
    R::SetDefault(R::RateViaUrl, false);
    R::SetDefault(R::RateUsMap, "0 0 1 0 1 0 0 1 0 0 0 1 0 0 0 1 0 0 0 1");
    R::SetDefault(R::RateUsLevels, "5 20 60");
}

void SetPromptDefaults() {
    // The last entry is 1, so an index past the end reads 1 when clamped and 0 when not.
    R::SetDefault(R::ShowRefillMap, "1 0 0 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0 1");
    R::SetDefault(R::AskNotificationDelay, -1);
    R::SetDefault(R::NotificationFreeSpinsRepetitions, "86400 432000 864000");
    R::SetDefault(R::NotificationFullEnergyRepetitions, "86400 432000 864000");
    R::SetDefault(R::NotifyAfterEmptyEnergy, false);
    R::SetDefault(R::NotifyFullEnergy, true);
    R::SetDefault(R::NotifyFreeSpins, true);
    R::SetDefault(R::NotifyLocalOffer, true);
    R::SetDefault(R::NotifyEnergyFirst, false);
    // Quoted, so that it is found as a list with one entry.
    R::SetDefault(R::NotificationsWindows, "0");
    R::SetDefault(R::TapticOnButtons, false);
    R::SetDefault(R::UseServerTime, false);
    R::SetDefault(R::PushApplicationId, "00000000-0000-0000-0000-000000000000");
}

}  // namespace

// The groups may run in any order, but no key may occur in two of them with the same type, as the
// second default would throw.
void RSettings::InitDefaults() {
    // Comes first: it empties the tables and marks them as built, without which the first
    // SetDefault would lead back into this function.
    InitDictionaries();
    SetAdDefaults();
    SetEconomyDefaults();
    SetRouletteDefaults();
    SetPowerupDefaults();
    SetMaskDefaults();
    SetRunDefaults();
    SetZoneDefaults();
    SetLevelDefaults();
    SetOfferDefaults();
    SetMissionDefaults();
    SetLinkDefaults();
    SetPromptDefaults();
    // Comes last, since a key not yet set would be reported as a tunable without a default.
    CheckDefaults();
}

}  // namespace vorl
