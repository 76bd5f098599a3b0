#include "data/r_settings.h"

#include "support/hub_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using RSettingsTest = HubTest;

TEST_F(RSettingsTest, RemoteValuesOverrideDefaultsAtEveryLookup) {
    EXPECT_EQ(RSettings::GetFloat(RSettings::ShieldCost), 200);
    EXPECT_EQ(RSettings::GetInt("Unknown"), 0);
    remote["ShieldCost"] = "5";
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 5);
}

TEST_F(RSettingsTest, ListsClampOrEndAndRefuseMalformedNumbers) {
    EXPECT_EQ(RSettings::GetInt(RSettings::MaskUnlockCost, 25, true), 5000);
    EXPECT_EQ(RSettings::GetInt(RSettings::MaskUnlockCost, 25, false), 0);
    EXPECT_EQ(RSettings::GetInt(RSettings::RouletteWinChances, -3, false), 100);

    remote = {{"Unknown", "1 2"}, {"MaskUnlockCost", ""}, {"FreezeDuration", "1  2"}};
    EXPECT_EQ(RSettings::GetInt("Unknown", 0, true), 0);
    EXPECT_EQ(RSettings::GetInt(RSettings::MaskUnlockCost, 0, true), 0);
    EXPECT_EQ(RSettings::GetInt(RSettings::FreezeDuration, 2, true), 2);
    EXPECT_THROW(RSettings::GetInt(RSettings::FreezeDuration, 1, true), std::runtime_error);
}

TEST_F(RSettingsTest, ZoneTablesHoldTheirLastEntryForLaterZones) {
    EXPECT_THAT(dm().zoneSectionChances(1), ElementsAre(0, 0, 1, 2));
    EXPECT_EQ(dm().zoneSectionChances(40).size(), 100);
    EXPECT_EQ(dm().SectionsCountInZone(5), 20);
    EXPECT_EQ(dm().monkeyCooldown(9), 5);
    EXPECT_TRUE(dm().IsBonusZoneEnabled(1));
    EXPECT_FALSE(dm().IsBonusZoneEnabled(2));
    EXPECT_EQ(dm().SectionsCountInBonusZone(2), 6);

    remote["ZoneSectionChances"] = "1:2:3";
    EXPECT_THAT(dm().zoneSectionChances(0), ElementsAre(0));
}

}  // namespace
}  // namespace vorl
