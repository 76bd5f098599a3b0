/*
 * Checks how settings are looked up and which remote values are accepted. A lookup prefers the
 * remote value, but falls back to the built-in default when that value does not fit by itself or
 * clashes with another. Check judges one value, Clashes judges values together, and Takes and
 * Edges describe the limits, so the tests hold these against one another. The remote map can be
 * changed between two lookups, and the next lookup has to notice.
 */
#include "data/r_settings.h"

#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "support/hub_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using RSettingsTest = HubTest;

TEST_F(RSettingsTest, RemoteValuesOverrideDefaultsAtEveryLookup) {
    EXPECT_EQ(RSettings::GetFloat(RSettings::ShieldCost), 200);
    EXPECT_EQ(RSettings::GetInt("Unknown"), 0);
    // Changed after the default has already been read, so a lookup that kept its first answer
    // would fail here.
    remote["ShieldCost"] = "5";
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 5);
}

TEST_F(RSettingsTest, ListsClampOrEndAndMalformedOnesGiveWayToTheirDefaults) {
    // Index 25 is past the end of the list. With the last argument true it gives the last entry,
    // and with false it gives 0.
    EXPECT_EQ(RSettings::GetInt(RSettings::MaskUnlockCost, 25, true), 5000);
    EXPECT_EQ(RSettings::GetInt(RSettings::MaskUnlockCost, 25, false), 0);
    // An index below zero still gives an entry even when clamping is off, unlike one past the end.
    EXPECT_EQ(RSettings::GetInt(RSettings::RouletteWinChances, -3, false), 100);

    // An unknown key stays unknown although a value was sent for it. The two spaces in the last
    // list leave an empty entry between them, which spoils the whole list: index 1 gives the
    // default 6 and not the 2 that was sent.
    remote = {{"Unknown", "1 2"}, {"MaskUnlockCost", "7 8"}, {"FreezeDuration", "1  2"}};
    EXPECT_EQ(RSettings::GetInt("Unknown", 0, true), 0);
    EXPECT_EQ(RSettings::GetInt(RSettings::MaskUnlockCost, 1, true), 8);
    EXPECT_EQ(RSettings::GetInt(RSettings::FreezeDuration, 2, true), 7);
    EXPECT_EQ(RSettings::GetInt(RSettings::FreezeDuration, 1, true), 6);
}

TEST_F(RSettingsTest, ValuesAreCheckedWhateverTheirSourceAndNamedOnce) {
    // As a service other than the file would give them.
    remote = {{"ShieldCost", "-500"},
              {"LavaSpeedInit", "0.3"},
              {"LavaSpeedMax", "0.2"},
              {"Misspelt", "1"},
              {"CoinChance", "0.5"}};
    // Drops what was logged during setup, so that the counts below cover these lookups alone.
    log.clear();
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 200);
    // 0.3 and 0.2 are each acceptable, but the start is above the maximum. Both go back to their
    // defaults, since mixing one remote value with one default would give a pair that nobody
    // chose.
    EXPECT_FLOAT_EQ(RSettings::GetFloat(RSettings::LavaSpeedInit), 0.19f);
    EXPECT_FLOAT_EQ(RSettings::GetFloat(RSettings::LavaSpeedMax), 0.38f);
    // A sound value is still used when others sent with it are rejected.
    EXPECT_FLOAT_EQ(RSettings::GetFloat(RSettings::CoinChance), 0.5f);
    EXPECT_THAT(log, testing::UnorderedElementsAre(
                         testing::HasSubstr(R"("-500" is not a fitting number for "ShieldCost")"),
                         testing::HasSubstr(R"("Misspelt" is unknown)"),
                         testing::HasSubstr(R"("LavaSpeedInit" 0.3 is above "LavaSpeedMax" 0.2)")));

    // The corrected cost is no longer reported, but the unknown key and the speed clash are, so
    // three messages become five.
    remote["ShieldCost"] = "5";
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 5);
    // Checked again once they change: what is still wrong is named again.
    EXPECT_EQ(log.size(), 5);
}

TEST_F(RSettingsTest, EachTunableTakesOnlyWhatKeepsTheGamePlayable) {
    using Fit = RSettings::Fit;
    // Most rows sit just inside or just outside a limit. 2147483648 is one more than a 32-bit int
    // holds. A list may not contain an empty entry, the roulette needs exactly eight entries, and
    // level targets start at 0 and rise strictly, so "0 100 100" and "5 100" both fail. A numbered
    // key must be written as the game writes it: MissionsInfo08 is unknown, and so is
    // MaskFeatures16, because sixteen masks end at 15.
    const std::vector<std::tuple<std::string_view, std::string_view, Fit>> cases{
        {"ShieldCost", "-500", Fit::Unfit},
        {"ShieldCost", "0", Fit::Fits},
        {"ShieldCost", "1.5", Fit::Unfit},
        {"ShieldCost", "2147483648", Fit::Unfit},
        {"ChestMax", "2147483647", Fit::Unfit},
        {"ChestCooldown", "0", Fit::Unfit},
        {"EnergyMax", "0", Fit::Unfit},
        {"PlayerSpeed", "-1", Fit::Unfit},
        {"PlayerSpeed", "5.5", Fit::Fits},
        {"PlayerSpeed", "7.5", Fit::Unfit},
        {"CoinChance", "nan", Fit::Unfit},
        {"CoinChance", "inf", Fit::Unfit},
        {"AdsDailyVideoLimit", "-1", Fit::Fits},
        {"AskNotificationDelay", "-2147483648", Fit::Fits},
        {"UpgradeForAds", "1", Fit::Fits},
        {"UpgradeForAds", "2", Fit::Unfit},
        {"UpgradeMagnetCost", "a b c", Fit::Unfit},
        {"UpgradeMagnetCost", "200 -1", Fit::Unfit},
        {"UpgradeMagnetCost", "200  400", Fit::Unfit},
        {"UpgradeMagnetCost", "", Fit::Unfit},
        {"UpgradeMagnetCost", "7", Fit::Fits},
        {"SnakeCooldown", "0.0 1e9", Fit::Unfit},
        {"NotificationFreeSpinsRepetitions", "", Fit::Fits},
        {"NotificationFreeSpinsRepetitions", "0", Fit::Unfit},
        {"RouletteContent", "0:1 0:1 0:1 0:1 0:1 0:1 0:1 3:2", Fit::Fits},
        {"RouletteContent", "0:1 0:1 0:1 0:1 0:1 0:1 0:1", Fit::Unfit},
        {"RouletteContent", "0:1 0:1 0:1 0:1 0:1 0:1 0:1 9:1", Fit::Unfit},
        {"MaskFeatures3", "1:20 7", Fit::Fits},
        {"MaskFeatures3", "1:200", Fit::Unfit},
        {"ZoneSectionChances", "1:0:0:0:0:0 0:0:0:0:0:9", Fit::Fits},
        {"ZoneSectionChances", "1:2:3", Fit::Unfit},
        {"MissionsInfo7", "3:5:0", Fit::Unfit},
        {"MissionsInfo8", "4:8", Fit::Fits},
        {"MissionsInfo08", "4:8", Fit::Unknown},
        {"LevelsTargets", "0 1 100000", Fit::Fits},
        {"LevelsTargets", "0 100 100", Fit::Unfit},
        {"LevelsTargets", "5 100", Fit::Unfit},
        {"UrlTermsA", "anything at all", Fit::Fits},
        {"MaskFeatures16", "0", Fit::Unknown},
        {"Misspelt", "1", Fit::Unknown},
    };
    for (const auto& [key, value, fit] : cases) {
        EXPECT_EQ(RSettings::Check(key, value), fit) << key << " " << value;
    }
    EXPECT_EQ(RSettings::Takes(RSettings::ShieldCost), "a whole number from 0 to 1000000");
    // The limits and the check must agree: the values that Edges gives as the extremes of a key
    // have to pass Check for that key.
    for (const std::string& key : RSettings::Tunables()) {
        for (const std::string& edge : RSettings::Edges(key)) {
            EXPECT_EQ(RSettings::Check(key, edge), Fit::Fits) << key << " " << edge;
        }
    }
    // A list with a fixed length gets edges of that full length, eight entries at their lowest and
    // eight at their highest.
    EXPECT_THAT(RSettings::Edges(RSettings::RouletteContent),
                ElementsAre("0:0 0:0 0:0 0:0 0:0 0:0 0:0 0:0",
                            "3:1000 3:1000 3:1000 3:1000 3:1000 3:1000 3:1000 3:1000"));
}

/// `count` entries that each fit the key, as its list writes them.
std::string ListOf(std::string_view key, std::size_t count) {
    // Mission targets are separated by colons and other lists by spaces. An entry such as the
    // roulette's "0:0" has a colon of its own and must stay whole, so the separator depends on the
    // key.
    const bool targets = key.starts_with(RSettings::MissionsInfo);
    // Taken from the key's own lowest edge, so the entry is known to fit and only the length of
    // the list can make it fail.
    const std::string entry = Split(RSettings::Edges(key).front(), targets ? ':' : ' ').front();
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) list += targets ? ':' : ' ';
        // Level targets rise.
        list += key == RSettings::LevelsTargets ? std::to_string(i) : entry;
    }
    return list;
}

TEST_F(RSettingsTest, EveryListIsAsLongAsWhatItIsForAndNoLonger) {
    using Fit = RSettings::Fit;
    // The longest list that each key takes. Ten is the number of upgrade levels and sixteen the
    // number of masks.
    const std::vector<std::pair<std::string_view, std::size_t>> most{
        {"MaskFeatures3", 3},      {"UpgradeMagnetCost", 10},
        {"FreezeDuration", 10},    {"MaskUnlockCost", 16},
        {"LevelsTargets", 1000},   {"RateUsMap", 1000},
        {"RateUsLevels", 1000},    {"SnakesCountMin", 100},
        {"MonkeyCooldown", 100},   {"ZoneSectionChances", 100},
        {"MissionsInfo0", 100},    {"LocalOfferCoins", 100},
        {"MissionsToRepeat", 100}, {"NotificationFreeSpinsRepetitions", 100},
    };
    // Tests both sides of the limit, such as 16 unlock costs that fit and 17 that do not, and that
    // the description names the same number.
    for (const auto& [key, length] : most) {
        EXPECT_EQ(RSettings::Check(key, ListOf(key, length)), Fit::Fits) << key;
        EXPECT_EQ(RSettings::Check(key, ListOf(key, length + 1)), Fit::Unfit) << key;
        EXPECT_THAT(RSettings::Takes(key), testing::HasSubstr(fmt::format("up to {} ", length)))
            << key;
    }
    // Covers the lists that are not in the table above: one with no limit at all would accept this
    // length.
    for (const std::string& key : RSettings::Tunables()) {
        if (RSettings::IsList(key)) {
            EXPECT_EQ(RSettings::Check(key, ListOf(key, 10'000)), Fit::Unfit) << key;
        }
    }
}

TEST_F(RSettingsTest, TunablesThatFitAloneButNotTogetherAreNamedAsOneClash) {
    using Values = std::map<std::string, std::string, std::less<>>;
    // Each case gives the values sent and the complaints expected. A key that is not sent takes
    // part with its default, which is why a money box minimum of 13 alone clashes with a maximum
    // of 12, while 12 does not: equal is allowed. Lists are compared zone by zone, and a shorter
    // one goes on with its last entry, so "2 2 5" against "2 3" fails in zone 3 as 5 above 3.
    // Local offer lists must have equal lengths unless they have one entry, which serves for all.
    const std::vector<std::pair<Values, std::vector<std::string>>> cases{
        {{}, {}},
        {{{"RouletteMoneyBoxMin", "1000"}, {"RouletteMoneyBoxMax", "0"}},
         {R"("RouletteMoneyBoxMin" 1000 is above "RouletteMoneyBoxMax" 0)"}},
        {{{"RouletteMoneyBoxMin", "13"}},
         {R"("RouletteMoneyBoxMin" 13 is above "RouletteMoneyBoxMax" 12)"}},
        {{{"RouletteMoneyBoxMin", "12"}}, {}},
        {{{"LavaSpeedInit", "2"}, {"LavaSpeedMax", "0"}},
         {R"("LavaSpeedInit" 2 is above "LavaSpeedMax" 0)"}},
        {{{"SnakesCountMin", "10"}, {"SnakesCountMax", "0"}},
         {R"("SnakesCountMin" 10 is above "SnakesCountMax" 0)"}},
        {{{"SnakesCountMin", "1 5"}, {"SnakesCountMax", "3"}},
         {R"("SnakesCountMin" 5 is above "SnakesCountMax" 3 in zone 2)"}},
        // Each zone's minimum is held to that zone's maximum, not to the first zone's.
        {{{"SnakesCountMin", "1 3"}, {"SnakesCountMax", "1 4"}}, {}},
        {{{"SnakesCountMin", "1 3"}, {"SnakesCountMax", "9 2"}},
         {R"("SnakesCountMin" 3 is above "SnakesCountMax" 2 in zone 2)"}},
        {{{"SnakesCountMin", "2 2 5"}, {"SnakesCountMax", "2 3"}},
         {R"("SnakesCountMin" 5 is above "SnakesCountMax" 3 in zone 3)"}},
        {{{"MonkeysCountMin", "1 1 2 3"}}, {}},
        {{{"SnakeCyclesMin", "2"}},
         {R"("SnakeCyclesMin" 2 is above "SnakeCyclesMax" 1 in zone 1)"}},
        {{{"SnakeOffsetMin", "4"}}, {R"("SnakeOffsetMin" 4 is above "SnakeOffsetMax" 3)"}},
        {{{"MonkeysCountMin", "2 1 1"}},
         {R"("MonkeysCountMin" 2 is above "MonkeysCountMax" 1 in zone 1)"}},
        {{{"LocalOfferCoins", "1 2"}},
         {R"("LocalOfferTimeLimits", "LocalOfferCoins", "LocalOfferSpins" have 3, 2, 3 entries, )"
          R"(but need as many each, or one for all)"}},
        {{{"LocalOfferTimeLimits", "60"}, {"LocalOfferSpins", "1"}}, {}},
        {{{"LocalOfferCoins", "1 2"}, {"LocalOfferSpins", "0 0"}, {"LocalOfferTimeLimits", "5 5"}},
         {}},
        {{{"LavaSpeedInit", "0.5"}, {"SnakesCountMin", "2"}, {"SnakesCountMax", "2"}},
         {R"("LavaSpeedInit" 0.5 is above "LavaSpeedMax" 0.38)"}},
    };
    for (const auto& [values, whys] : cases) {
        std::vector<std::string> found;
        // Compared as whole lists, so a clash reported twice or an extra one fails the case too.
        for (const RSettings::Clash& clash : RSettings::Clashes(values)) found.push_back(clash.why);
        // The label is the first key sent. The first case sends nothing, and begin() of an empty
        // map must not be dereferenced.
        EXPECT_EQ(found, whys) << (values.empty() ? "" : values.begin()->first);
    }
}

TEST_F(RSettingsTest, ZoneTablesHoldTheirLastEntryForLaterZones) {
    EXPECT_THAT(dm().zoneSectionChances(1), ElementsAre(0, 0, 1, 2));
    // Zone 40 is far past the end of the table, so the last entry answers for it.
    EXPECT_EQ(dm().zoneSectionChances(40).size(), 100);
    EXPECT_EQ(dm().SectionsCountInZone(5), 20);
    EXPECT_EQ(dm().monkeyCooldown(9), 5);
    EXPECT_TRUE(dm().IsBonusZoneEnabled(1));
    // Only whether the bonus zone is enabled changes here. Its section count can still be read, as
    // the next line shows.
    EXPECT_FALSE(dm().IsBonusZoneEnabled(2));
    EXPECT_EQ(dm().SectionsCountInBonusZone(2), 6);

    // Three numbers are too few for a zone, so the value is refused and zone 0 uses its default.
    remote["ZoneSectionChances"] = "1:2:3";
    EXPECT_THAT(dm().zoneSectionChances(0), ElementsAre(0));
}

}  // namespace
}  // namespace vorl
