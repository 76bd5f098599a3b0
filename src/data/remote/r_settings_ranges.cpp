/*
 * Decides whether the text of a remote value fits its key, and tells in words and sample values
 * what that key takes. Small factory functions build a `Rule` out of number bounds, and the Add
 * functions file these rules by key in one table, which is built on first use and only read
 * afterwards. The `RSettings` methods at the end find a rule through `RuleOf` and answer from it,
 * treating a key without a rule as unknown. A check sees one value by itself and does not compare
 * it with other keys.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/hub/powerup_upgrades.h"
#include "data/r_settings.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

using R = RSettings;

// What keeps the economy whole: every amount fits an int many times over when it is added up.
constexpr std::int64_t kCoins = 1'000'000;
// Bounds the stored energy and the spins of offers too, so a change here reaches beyond chests.
constexpr std::int64_t kChests = 100;
// Also the upper end of the revenue factors and of `ShieldsCountMax`, which are not weights.
constexpr std::int64_t kWeight = 1000;
// Comes to 31536000 seconds, well within an int, as `Whole` requires of its bounds.
constexpr std::int64_t kYear = 365 * 86400;
constexpr std::int64_t kAnyTime = std::numeric_limits<int>::max();
constexpr std::int64_t kAnyInt = std::numeric_limits<int>::max();
/// The longest that a timer of a run may be, in seconds.
constexpr double kRunSeconds = 600;
// Caps the revives of a run as well as the snakes and monkeys of a zone.
constexpr std::int64_t kHazards = 10;
constexpr std::int64_t kSections = 1000;
// The last type is included, so there are nine of them, 0 to 8. `kLastRouletteType` is counted the
// same way and allows four.
constexpr std::int64_t kLastMaskFeature = 8;
constexpr std::int64_t kMostMaskShare = 90;
constexpr std::int64_t kLastRouletteType = 3;
constexpr std::int64_t kRouletteUnits = 1000;
constexpr std::size_t kRouletteSectors = 8;
constexpr std::size_t kSectionKinds = 6;
/// The remote tables may add types of their own, up to this many.
constexpr int kMostMissionTypes = 100;
// Stays below the 2147483647 that an int can hold.
constexpr std::int64_t kMostTarget = 1'000'000'000;
// Too large for an int, but below 2 to the power of 53, about 9.007e15, up to which a double holds
// whole numbers exactly. `Bounds` keeps its ends as doubles, so a larger limit could blur the
// comparison.
constexpr std::int64_t kLevelScore = 1'000'000'000'000'000;

// How long each kind of list may be: as long as what it is for, so that no list can slow the game
// down. A list is read entry by entry, and a longer one is refused with its key.
/// A mask's card shows three features above its button, each on two lines.
constexpr std::size_t kMaskFeaturesShown = 3;
// Taken from the power-ups themselves, so the accepted length of the lists follows a change of the
// highest level.
constexpr std::size_t kUpgradeLevels = PowerupUpgrades::kMaxPowerupLevel;
constexpr std::size_t kMasks = R::kMaskCount;
/// More than any map holds; the level tests keep the map below it.
constexpr std::size_t kMostStages = 1000;
/// Levels are named with four digits.
constexpr std::size_t kMostPlayerLevels = 1000;
/// A run climbs through a few dozen zones at most; later ones repeat the last entry.
constexpr std::size_t kMostZones = 100;
/// Offers, mission steps, prompts, notifications and roulette plays, each counted by the player.
constexpr std::size_t kMostSteps = 100;

/// One number of a value, between its bounds.
struct Bounds {
    // Both ends belong to the range. They are doubles so that one type can serve whole numbers and
    // decimals.
    double low;
    double high;
    // Picks the parser in `Hold` as well as the form of the number in `Written` and `Words`.
    bool whole = true;

    // Parses the text as the kind of number wanted and then compares it. Text that cannot be
    // parsed is refused, never taken as 0.
    bool Hold(std::string_view text) const {
        double number = 0;
        if (whole) {
            const auto parsed = ParseNumber<std::int64_t>(text);
            if (!parsed) return false;
            number = static_cast<double>(*parsed);
        } else {
            // The number is rounded to a float before it is compared with the double bounds. For a
            // low bound of 0.1, the text "0.1" becomes about 0.1000000015 and still fits. A bound
            // whose nearest float lies outside the range would refuse its own edge.
            const auto parsed = ParseNumber<float>(text);
            // Infinity and NaN can come out of parsing, so they are refused before the comparison.
            if (!parsed || !std::isfinite(*parsed)) return false;
            number = *parsed;
        }
        return number >= low && number <= high;
    }

    // A whole number goes back to an integer first, so that its text has no decimal point or
    // exponent and can be parsed as an integer again.
    static std::string Written(double number, bool whole) {
        return whole ? fmt::to_string(static_cast<std::int64_t>(number)) : fmt::to_string(number);
    }
    std::string Low() const { return Written(low, whole); }
    std::string High() const { return Written(high, whole); }

    std::string Words() const {
        if (!whole) return fmt::format("numbers from {} to {}", low, high);
        return fmt::format("whole numbers from {} to {}", static_cast<std::int64_t>(low),
                           static_cast<std::int64_t>(high));
    }
};

/// The rule of one tunable: whether a text fits it, what it takes in words, and values at the
/// edges of its range.
struct Rule {
    // Called long after the factory that made it has returned, so whatever it captures has to be
    // held by value.
    std::function<bool(std::string_view)> fits;
    std::string takes;
    // Set for values that may hold several numbers, whether blanks or colons stand between them.
    bool list = false;
    // Each of these fits the rule itself. Free text has none.
    std::vector<std::string> edges;
    bool flag = false;
};

/// `count` copies of an entry, between blanks.
std::string Repeated(const std::string& entry, std::size_t count) {
    // Starts with one copy and the loop adds the rest, so "0:0" with a count of 3 becomes "0:0 0:0
    // 0:0". A count of 0 would still give one copy.
    std::string list = entry;
    for (std::size_t i = 1; i < count; ++i) list += ' ' + entry;
    return list;
}

// The bounds have to lie within an int, because the check refuses anything wider whatever the
// bounds say.
Rule Whole(std::int64_t low, std::int64_t high) {
    const Bounds bounds{static_cast<double>(low), static_cast<double>(high)};
    // The service reads an int key as an int, so nothing wider fits.
    const auto fits = [bounds](std::string_view text) {
        // For example, 2147483648 would parse as a 64-bit number but is refused here, one above
        // the largest int.
        return ParseNumber<int>(text) && bounds.Hold(text);
    };
    return {fits,
            fmt::format("a whole number from {} to {}", low, high),
            false,
            {bounds.Low(), bounds.High()}};
}

// The text is still checked as the number 0 or 1, and the edges remain "0" and "1". Only the
// wording and the mark differ from `Whole`.
Rule Flag() {
    Rule rule = Whole(0, 1);
    rule.takes = "true or false";
    rule.flag = true;
    return rule;
}

// The `false` in the bounds switches them to float parsing, so both ends are read and written as
// decimals.
Rule Decimal(double low, double high) {
    const Bounds bounds{low, high, false};
    return {[bounds](std::string_view text) { return bounds.Hold(text); },
            fmt::format("a number from {} to {}", low, high),
            false,
            {bounds.Low(), bounds.High()}};
}

// Accepts an empty text too. The remaining members keep their defaults: no list, no edges, no
// flag.
Rule Text() {
    return {[](std::string_view) { return true; }, "any text"};
}

/// At least one entry between single blanks, and at most `mostEntries`, each with `fields` numbers
/// between colons.
Rule Records(std::vector<Bounds> fields, std::size_t leastFields, std::size_t mostEntries,
             std::string takes) {
    // Copies its captures, since the parameters are gone by the time the rule is used.
    const auto fits = [fields, leastFields, mostEntries](std::string_view text) {
        const auto entries = Split(text, ' ');
        // The number of entries is checked before any number is parsed, so an overlong list is
        // refused early.
        if (text.empty() || entries.size() > mostEntries) return false;
        return std::ranges::all_of(entries, [&](const std::string& entry) {
            const auto numbers = Split(entry, ':');
            // Only trailing fields can be left out. With two fields of which one is required, "3"
            // and "3:20" pass and "3:20:1" does not. The upper limit also keeps `fields[i]` below
            // within its vector.
            if (numbers.size() < leastFields || numbers.size() > fields.size()) return false;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                if (!fields[i].Hold(numbers[i])) return false;
            }
            return true;
        });
    };
    // The edges are one entry with all fields at their low ends and one with all at their high
    // ends. Fields from 0 to 8 and from 0 to 90 give "0:0" and "8:90". A rule that needs more
    // entries than one has to replace them.
    std::vector<std::string> lows;
    std::vector<std::string> highs;
    for (const Bounds& field : fields) {
        lows.push_back(field.Low());
        highs.push_back(field.High());
    }
    return {fits,
            std::move(takes),
            true,
            {fmt::format("{}", fmt::join(lows, ":")), fmt::format("{}", fmt::join(highs, ":"))}};
}

/// In words, a list of at most that many entries.
std::string UpTo(std::size_t mostEntries, std::string_view entries) {
    return fmt::format("up to {} {}", mostEntries, entries);
}

// A record with a single field, so an entry containing a colon is refused for having too many.
Rule WholeList(std::int64_t low, std::int64_t high, std::size_t mostEntries) {
    const Bounds bounds{static_cast<double>(low), static_cast<double>(high)};
    return Records({bounds}, 1, mostEntries, UpTo(mostEntries, bounds.Words() + " between blanks"));
}

Rule DecimalList(double low, double high, std::size_t mostEntries) {
    const Bounds bounds{low, high, false};
    return Records({bounds}, 1, mostEntries, UpTo(mostEntries, bounds.Words() + " between blanks"));
}

/// A schedule may also be empty: then nothing repeats.
Rule Schedule() {
    Rule rule = WholeList(1, kYear, kMostSteps);
    // The list check is copied into the capture before `fits` is replaced. Holding it by reference
    // would make the new function call itself.
    rule.fits = [whole = rule.fits](std::string_view text) { return text.empty() || whole(text); };
    rule.takes = "nothing, or " + rule.takes;
    // Adds the empty text as a third edge, after "1" and "31536000".
    rule.edges.emplace_back();
    return rule;
}

/// The targets between colons, each above 0.
Rule Targets() {
    const Bounds bounds{1, kMostTarget};
    // Differs from `Records` in that the colons separate the entries themselves and their number
    // is free up to the limit. The targets need not rise, so "50:10" fits.
    const auto fits = [bounds](std::string_view text) {
        const auto targets = Split(text, ':');
        return targets.size() <= kMostSteps &&
               std::ranges::all_of(targets,
                                   [&](const auto& target) { return bounds.Hold(target); });
    };
    return {fits,
            UpTo(kMostSteps, bounds.Words() + " between colons"),
            true,
            {bounds.Low(), bounds.High()}};
}

/// Level 1 begins at 0, and each further level needs more.
Rule LevelTargets() {
    const Bounds bounds{0, static_cast<double>(kLevelScore)};
    const auto fits = [bounds](std::string_view text) {
        const auto entries = Split(text, ' ');
        // The first entry is compared as text, so "0" is the only way to write the start of level
        // 1.
        if (entries.size() > kMostPlayerLevels || entries.front() != "0") return false;
        // Starts below 0 so that the first entry counts as rising. "0 100 250" passes, while "0
        // 100 100" fails at the third entry because 100 is not above 100.
        std::int64_t last = -1;
        return std::ranges::all_of(entries, [&](const std::string& entry) {
            if (!bounds.Hold(entry)) return false;
            // Can be dereferenced at once because `Hold` has just parsed the same text as the same
            // type.
            const std::int64_t target = *ParseNumber<std::int64_t>(entry);
            const bool rising = target > last;
            last = target;
            return rising;
        });
    };
    return {fits,
            UpTo(kMostPlayerLevels,
                 fmt::format("rising whole numbers from 0 to {} between blanks", kLevelScore)),
            true,
            {"0", fmt::format("0 {}", kLevelScore)}};
}

Rule RouletteSectors() {
    // Two required fields mean that neither the type nor the value can be left out. `Records` only
    // limits the list to eight entries; the exact number is enforced below.
    Rule rule = Records({{0, kLastRouletteType}, {0, kRouletteUnits}}, 2, kRouletteSectors,
                        fmt::format("{} entries type:value, the type from 0 to {} and the value "
                                    "from 0 to {}",
                                    kRouletteSectors, kLastRouletteType, kRouletteUnits));
    // Adds the lower limit: seven entries pass the copied check but fail here.
    rule.fits = [some = rule.fits](std::string_view text) {
        return some(text) && Split(text, ' ').size() == kRouletteSectors;
    };
    // A single "0:0" would no longer fit, so both edges are repeated to eight entries.
    for (std::string& edge : rule.edges) edge = Repeated(edge, kRouletteSectors);
    return rule;
}

// The percent is optional: "4" and "4:25" both fit, and "4:95" fails because the share ends at 90.
Rule MaskFeatures() {
    return Records({{0, kLastMaskFeature}, {0, kMostMaskShare}}, 1, kMaskFeaturesShown,
                   UpTo(kMaskFeaturesShown,
                        fmt::format("entries type or type:percent, the type from 0 to {} and the "
                                    "percent from 0 to {}",
                                    kLastMaskFeature, kMostMaskShare)));
}

// The least and the greatest number of fields are the same, so each entry needs all six weights.
// An entry with five is refused, not filled up with zeros.
Rule SectionChances() {
    const Bounds weight{0, kWeight};
    return Records(std::vector(kSectionKinds, weight), kSectionKinds, kMostZones,
                   UpTo(kMostZones, fmt::format("entries of {} weights from 0 to {} between colons",
                                                kSectionKinds, kWeight)));
}

struct Rules {
    // Creates the entry if it is missing and is followed by an assignment, so a key given twice
    // keeps its last rule. Lookups go through `find` instead, since an entry created by reading
    // would have an empty `fits`, and calling that throws.
    Rule& operator[](std::string_view key) { return table[std::string(key)]; }

    // The transparent comparison lets `find` take a string view without building a string.
    std::map<std::string, Rule, std::less<>> table;
};

// The Add functions fill separate groups of keys, so their order does not matter.
void AddAdRules(Rules& rules) {
    rules[R::CrosspromoType] = Whole(0, kAnyInt);
    rules[R::CrossPromoAvailable] = Flag();
    rules[R::AdsInterstitialDelay] = Whole(0, kAnyInt);
    // Below 0 there is no limit.
    rules[R::AdsDailyVideoLimit] = Whole(std::numeric_limits<int>::min(), kAnyInt);
    rules[R::IgnoreSafeAreaForBanner] = Flag();
    rules[R::GamesToMonetize] = Whole(0, kAnyInt);
    rules[R::RevenueFactorI] = Decimal(0, kWeight);
    rules[R::RevenueFactorA] = Decimal(0, kWeight);
    rules[R::UpgradeForAds] = Flag();
}

void AddEconomyRules(Rules& rules) {
    rules[R::FreeChestsCount] = Whole(0, kChests);
    rules[R::SkipVideoChestDelay] = Decimal(0, kRunSeconds);
    for (const R::Key key :
         {R::AllDotsReward, R::VideoAdReward, R::ShieldCost, R::EnergyRefillCost, R::ChestCost}) {
        rules[key] = Whole(0, kCoins);
    }
    // Paid for each day since the last claim.
    rules[R::CoinsSubscription] = Whole(0, kCoins / 100);
    rules[R::FollowChests] = Whole(0, kChests);
    for (const R::Key key : {R::PackOfCoinsValue0, R::PackOfCoinsValue1, R::PackOfCoinsValue2,
                             R::PackOfCoinsValue3, R::PackOfCoinsValue4, R::PackOfCoinsValue5}) {
        // Starts from 1, unlike the costs and rewards above, which may be 0.
        rules[key] = Whole(1, kCoins);
    }
    for (const R::Key key : {R::UpgradeCoinAddictCost, R::UpgradeMagnetCost, R::UpgradeFreezeCost,
                             R::UpgradeScoreBoosterCost}) {
        // One list rule for all four upgrades, so their costs share the same range and length.
        rules[key] = WholeList(0, kCoins, kUpgradeLevels);
    }
    rules[R::MaskUnlockCost] = WholeList(0, kCoins, kMasks);
    rules[R::EnergyMax] = Whole(1, kChests);
    rules[R::EnergyCooldown] = Whole(1, kYear);
    rules[R::ChestMax] = Whole(0, kChests);
    // Spins are counted by dividing by it.
    rules[R::ChestCooldown] = Whole(1, kYear);
}

void AddRouletteRules(Rules& rules) {
    rules[R::RouletteContent] = RouletteSectors();
    rules[R::RouletteWinChances] = WholeList(0, 100, kMostSteps);
    // The quotient is 1000, so the highest base value times the highest sector value of 1000 is
    // 1000000, which is `kCoins`.
    rules[R::RouletteMoneyBaseValue] = Whole(0, kCoins / kRouletteUnits);
    rules[R::RouletteMoneyBoxMin] = Whole(0, kRouletteUnits);
    rules[R::RouletteMoneyBoxMax] = Whole(0, kRouletteUnits);
    for (const R::Key key : {R::RouletteBoxChanceMask, R::RouletteBoxChanceMoney,
                             R::RouletteBoxChanceShields, R::RouletteBoxChanceEnergy}) {
        rules[key] = Whole(0, kWeight);
    }
}

// Times here are decimals up to 600 seconds, except for the three durations that grow with
// upgrades, which are lists of whole seconds.
void AddPowerupRules(Rules& rules) {
    rules[R::ShieldsCountMax] = Whole(0, kWeight);
    rules[R::ShieldDuration] = Decimal(1, kRunSeconds);
    rules[R::ShieldCooldown] = Decimal(0, kRunSeconds);
    rules[R::CoinAddictEffect] = WholeList(0, 100, kUpgradeLevels);
    for (const R::Key key : {R::FreezeDuration, R::MagnetDuration, R::ScoreBoosterDuration}) {
        rules[key] = WholeList(1, static_cast<std::int64_t>(kRunSeconds), kUpgradeLevels);
    }
    rules[R::PowerupCooldown] = Decimal(0, kRunSeconds);
    rules[R::PowerupCooldownVar] = Decimal(0, kRunSeconds);
    for (const R::Key key : {R::PowerupAddictChance, R::PowerupFreezeChance, R::PowerupMagnetChance,
                             R::PowerupScoreChance}) {
        rules[key] = Whole(0, kWeight);
    }
    rules[R::PowerupScoreAdd] = Whole(0, 100);
    rules[R::CoinChance] = Decimal(0, 1);
    rules[R::BonusCoinChance] = Decimal(0, 1);
}

void AddRunRules(Rules& rules) {
    // Gives each mask a key and rule of its own, 0 to 15. The bare prefix gets no rule and is
    // therefore unknown.
    for (int mask = 0; mask < R::kMaskCount; ++mask) {
        rules[R::Numbered(R::MaskFeatures, mask)] = MaskFeatures();
    }
    // Much faster, and the hero passes dots without taking them.
    rules[R::PlayerSpeed] = Decimal(2, 6);
    rules[R::ReviveCost] = Whole(0, kCoins);
    rules[R::ReviveTimeout] = Decimal(1, kRunSeconds);
    rules[R::RevivesCountStages] = Whole(0, kHazards);
    rules[R::RevivesCountStory] = Whole(0, kHazards);
    rules[R::LavaSpeedInit] = Decimal(0, 2);
    rules[R::LavaSpeedMax] = Decimal(0, 2);
    // The low end is the one fractional bound in the table; its nearest float lies just above 0.1,
    // so the edge "0.1" fits.
    rules[R::SnakeSpeed] = Decimal(0.1, 10);
}

void AddZoneRules(Rules& rules) {
    // A zone of no sections would end as soon as it began.
    rules[R::ZoneSectionsCountInit] = Whole(1, kSections);
    rules[R::ZoneSectionsCountStep] = Whole(0, kSections);
    rules[R::ZoneBonusesSectionsCount] = WholeList(0, kSections, kMostZones);
    rules[R::ZoneBonusCooldown] = Decimal(1, kRunSeconds);
    rules[R::ZoneBonusCooldownVar] = Decimal(0, kRunSeconds);
    rules[R::ZoneSectionChances] = SectionChances();
    for (const R::Key key : {R::SnakesCountMin, R::SnakesCountMax, R::SnakeCyclesMin,
                             R::SnakeCyclesMax, R::MonkeysCountMin, R::MonkeysCountMax}) {
        rules[key] = WholeList(0, kHazards, kMostZones);
    }
    // Offsets get a rule apart from the counts above because they may not be 0.
    rules[R::SnakeOffsetMin] = WholeList(1, kHazards, kMostZones);
    rules[R::SnakeOffsetMax] = WholeList(1, kHazards, kMostZones);
    for (const R::Key key :
         {R::SnakeCooldown, R::SnakeCooldownVar, R::MonkeyCooldown, R::MonkeyCooldownVar,
          R::PlatformsCooldown, R::PlatformsCooldownVar, R::TramplinsCooldown,
          R::TramplinsCooldownVar, R::PortalsCooldown, R::PortalsCooldownVar}) {
        // Cooldowns and their variations may both be 0 and may be decimals, one for each zone.
        rules[key] = DecimalList(0, kRunSeconds, kMostZones);
    }
}

void AddProgressRules(Rules& rules) {
    rules[R::LevelsTargets] = LevelTargets();
    rules[R::SpecialOfferTimestamp] = Whole(0, kAnyTime);
    rules[R::SpecialOfferTimeLimit] = Whole(0, kYear);
    rules[R::SpecialOfferCoins] = Whole(0, kCoins);
    rules[R::SpecialOfferSpins] = Whole(0, kChests);
    rules[R::LocalOfferTimeOffsets] = WholeList(0, kYear, kMostSteps);
    rules[R::LocalOfferTimeLimits] = WholeList(1, kYear, kMostSteps);
    rules[R::LocalOfferCoins] = WholeList(0, kCoins, kMostSteps);
    rules[R::LocalOfferSpins] = WholeList(0, kChests, kMostSteps);

    // Goes up to 100, beyond the eight types entered below, because `RuleOf` accepts the keys of
    // further types.
    rules[R::MissionsTypesCount] = Whole(1, kMostMissionTypes);
    for (int type = 0; type < R::kMissionTypes; ++type) {
        rules[R::Numbered(R::MissionsInfo, type)] = Targets();
    }
    // Entries are type numbers, so the highest is 99, one less than the number of types, and
    // matches the highest type that `RuleOf` accepts.
    rules[R::MissionsToRepeat] =
        WholeList(0, kMostMissionTypes - 1, static_cast<std::size_t>(kMostMissionTypes));
    rules[R::MissionsRewards] = WholeList(0, kCoins, kMostSteps);
}

void AddLinkAndPromptRules(Rules& rules) {
    for (const R::Key key :
         {R::UrlSubscriptionI, R::UrlSubscriptionA, R::UrlPrivacyI, R::UrlPrivacyA, R::UrlTermsI,
          R::UrlTermsA, R::ShareScoreUrlI, R::ShareScoreUrlA, R::RateUsUrl, R::RateUsUrlIOS,
          R::RateUsUrlAndroid, R::PushApplicationId, R::NotificationsWindows}) {
        rules[key] = Text();
    }
    // The entries are 0 or 1, and each list of this kind is limited by what it counts: player
    // levels here, steps in `ShowRefillMap`.
    rules[R::RateUsMap] = WholeList(0, 1, kMostPlayerLevels);
    rules[R::RateUsLevels] = WholeList(0, kSections, kMostStages);
    rules[R::ShowRefillMap] = WholeList(0, 1, kMostSteps);
    // Up to 0 the prompt is not asked again.
    rules[R::AskNotificationDelay] = Whole(std::numeric_limits<int>::min(), kYear);
    rules[R::NotificationFreeSpinsRepetitions] = Schedule();
    rules[R::NotificationFullEnergyRepetitions] = Schedule();
    for (const R::Key key :
         {R::RateViaUrl, R::NotifyAfterEmptyEnergy, R::NotifyFullEnergy, R::NotifyFreeSpins,
          R::NotifyLocalOffer, R::NotifyEnergyFirst, R::TapticOnButtons, R::UseServerTime}) {
        rules[key] = Flag();
    }
}

// Returns a reference to a static table that is not changed once built, so pointers to its rules
// stay valid while the program runs. The language makes sure that only one thread builds it.
const std::map<std::string, Rule, std::less<>>& AllRules() {
    static const auto rules = [] {
        Rules all;
        AddAdRules(all);
        AddEconomyRules(all);
        AddRouletteRules(all);
        AddPowerupRules(all);
        AddRunRules(all);
        AddZoneRules(all);
        AddProgressRules(all);
        AddLinkAndPromptRules(all);
        return all.table;
    }();
    return rules;
}

/// Null for a key that is not a tunable.
const Rule* RuleOf(std::string_view key) {
    // The table comes first, so the numbered keys it holds are answered here and only other keys
    // reach the mission test below.
    const auto& rules = AllRules();
    if (const auto rule = rules.find(key); rule != rules.end()) return &rule->second;
    // The tables may add mission types of their own.
    static const Rule kMoreTargets = Targets();
    // A key shorter than the prefix is cut at its own end, because `substr` throws for a start
    // beyond the end. The prefix itself is tested only afterwards.
    const std::string_view type = key.substr(std::min(key.size(), R::MissionsInfo.size()));
    const auto number = ParseNumber<int>(type);
    // Type 8 passes, 100 is too high, and 08 is refused for its leading zero, so one type cannot
    // be reached by two spellings.
    const bool mission = key.starts_with(R::MissionsInfo) && number && *number >= 0 &&
                         *number < kMostMissionTypes && !type.starts_with('0');
    return mission ? &kMoreTargets : nullptr;
}

}  // namespace

// Keeps an unknown key apart from a known key whose value is wrong, so a caller can treat the two
// differently.
RSettings::Fit RSettings::Check(Key key, std::string_view value) {
    const Rule* rule = RuleOf(key);
    if (!rule) return Fit::Unknown;
    return rule->fits(value) ? Fit::Fits : Fit::Unfit;
}

// An empty answer means an unknown key, since each rule in the table has some wording.
std::string RSettings::Takes(Key key) {
    const Rule* rule = RuleOf(key);
    return rule ? rule->takes : "";
}

// False for an unknown key too, as is `IsFlag`, so neither can tell a plain value from a missing
// rule.
bool RSettings::IsList(Key key) {
    const Rule* rule = RuleOf(key);
    return rule && rule->list;
}

bool RSettings::IsFlag(Key key) {
    const Rule* rule = RuleOf(key);
    return rule && rule->flag;
}

// Empty both for an unknown key and for free text; `Check` tells the two apart.
std::vector<std::string> RSettings::Edges(Key key) {
    const Rule* rule = RuleOf(key);
    return rule ? rule->edges : std::vector<std::string>();
}

// The keys come in the map's order, sorted as text and not by group. Mission types from 8 up are
// absent although `Check` knows them, because they are matched by form and never entered in the
// table.
std::vector<std::string> RSettings::Tunables() {
    std::vector<std::string> keys;
    for (const auto& [key, rule] : AllRules()) keys.push_back(key);
    return keys;
}

}  // namespace vorl
