/*
 * Checks the three active missions: how runs advance them, how a claimed one is replaced, and how
 * damaged saves are repaired. A slot is saved as `type:level:progress`, with spaces between slots,
 * so the tests set up a state by writing that text and compare the text or the parsed list
 * afterwards. Remote values change which missions exist.
 */
#include <set>

#include <fmt/format.h>

#include "support/hub_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class MissionTest : public HubTest {
protected:
    MissionTest() { StartAfterTutorial(); }
};

TEST_F(MissionTest, EachSubTypeCountsInItsOwnWay) {
    // Stage 7 exactly; 200 points in one run; 500 dots over any number of runs.
    Saved::kMissionsInProgress.Set("0:1:0 6:0:0 2:0:0");
    const auto playRun = [](int stage, int points, int dots) {
        dm().IncrementMissionProgress(MissionType::CompleteStage, stage);
        dm().IncrementMissionProgress(MissionType::GainPoints, points);
        dm().IncrementMissionProgress(MissionType::CollectDots, dots);
        return dm().completedMissionsCount();
    };
    // Stage 8 is not the stage asked for, and 150 points fall short and are not carried over; only
    // the 300 dots stay.
    EXPECT_EQ(playRun(8, 150, 300), 0);
    EXPECT_EQ(Saved::kMissionsInProgress.Get(), "0:1:0 6:0:0 2:0:300");
    // The dots reach 600 over two runs, and 300 points are enough in this one.
    EXPECT_EQ(playRun(7, 300, 300), 3);
    // A weaker run does not undo what is complete: stage and points keep their values, while the
    // dots go on to 610.
    EXPECT_EQ(playRun(1, 10, 10), 3);
    EXPECT_EQ(Saved::kMissionsInProgress.Get(), "0:1:7 6:0:300 2:0:610");
    EXPECT_EQ(dm().ActiveMissionsInfo()[0].reward, 50);
}

TEST_F(MissionTest, ASpinIsAnnouncedOnlyWhileAMissionCountsIt) {
    const Raises notices(DataManager::OnMissionComplete);
    // The starting missions are of types 0, 1 and 2, none of which counts a spin.
    dm().IncrementMissionProgress(MissionType::PlayRoulette, 1);
    dm().IncrementMissionProgress(MissionType::PlayArcade, 1);
    EXPECT_EQ(notices.count, 0);
    Saved::kMissionsInProgress.Set("7:0:0 1:0:0 2:0:0");
    dm().IncrementMissionProgress(MissionType::PlayRoulette, 1);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(MissionTest, TheCycleVisitsEveryMissionInOrderAndThenRepeatsLastLevels) {
    // Six types have seven levels, one has six and one has five: 53 missions.
    constexpr int kAllMissions = 6 * 7 + 6 + 5;
    std::map<int, int> nextLevel;
    for (int claim = 0; claim < 3 * kAllMissions; ++claim) {
        const int slot = claim % 3;
        const MissionInfo claimed = dm().ActiveMissionsInfo()[slot];
        // A mission claimed for the first time must be the next level of its type, counted from 0.
        // Repeats are let through, since they come out of this order.
        if (!dm().CompletedMissions().contains(fmt::format("{}:{}", claimed.type, claimed.index))) {
            ASSERT_EQ(claimed.index, nextLevel[claimed.type]++);
        }
        dm().CompleteMissionWithIndex(slot);
        const auto active = dm().ActiveMissionsInfo();
        // The new mission differs in type from the one just claimed as well as from the two that
        // stay, hence four distinct types.
        ASSERT_EQ(std::set({claimed.type, active[0].type, active[1].type, active[2].type}).size(),
                  4);
    }
    // 159 claims leave 53 entries, so a repeated mission is not listed twice.
    EXPECT_EQ(Split(Saved::kCompletedMissions.Get(), ' ').size(), kAllMissions);
    EXPECT_THAT(
        dm().MissionsInProgress(),
        testing::Each(testing::AnyOf("1:6:0", "2:6:0", "3:5:0", "5:4:0", "6:6:0", "7:6:0")));
}

// With three types for three slots there is no free type to draw. The claimed mission therefore
// returns at the same level, with its progress of 1 set back to 0.
TEST_F(MissionTest, WithNothingLeftToDrawAClaimedMissionStartsAgain) {
    remote = {{"MissionsTypesCount", "3"}, {"MissionsToRepeat", "1 99"}};
    dm().IncrementMissionProgress(MissionType::PlayArcade, 1);
    dm().CompleteMissionWithIndex(1);
    EXPECT_EQ(dm().MissionsInProgress()[1], "1:0:0");
}

TEST_F(MissionTest, ProgressDoesNotWrapAround) {
    StartAfterTutorial();
    // The progress is the largest 32-bit signed integer: wrapped around, it would turn negative
    // and the mission would no longer be complete.
    Saved::kMissionsInProgress.Set("0:0:0 1:0:0 2:0:2147483647");
    dm().IncrementMissionProgress(MissionType::CollectDots, 10);
    EXPECT_EQ(dm().completedMissionsCount(), 1);
}

TEST_F(MissionTest, ADamagedListFallsBackOnTheFirstMissions) {
    // Besides plain junk, a list of two or of four entries is refused as a whole, though each
    // entry may be sound.
    for (const char* damaged : {"junk", "3:0:0 4:0:0", "3:0:0 4:0:0 5:0:0 6:0:0"}) {
        Saved::kMissionsInProgress.Set(damaged);
        dm().ResetOneRunMissionsProgress();
        EXPECT_THAT(dm().MissionsInProgress(), ElementsAre("0:0:0", "1:0:0", "2:0:0")) << damaged;
    }
    Saved::kCompletedMissions.Set("junk  3:0:5");
    dm().CompleteMissionWithIndex(0);
    // The readable entry and the mission just claimed; the junk and the gap between the two spaces
    // are dropped.
    EXPECT_EQ(dm().CompletedMissions().size(), 2);
}

TEST_F(MissionTest, OnlyASlotThatNamesNoMissionGetsANewOne) {
    // A new one is of the lowest level not completed, of a type in no other slot.
    Saved::kCompletedMissions.Set("0:0:2 3:0:5");
    // A missing field, a level past the last of type 3, a negative level, and two types that do
    // not exist.
    for (const char* slot0 : {"3:0", "3:6:0", "3:-1:0", "9:0:0", "-1:0:0"}) {
        Saved::kMissionsInProgress.Set(fmt::format("{} 4:1:3 5:0:1", slot0));
        dm().ResetOneRunMissionsProgress();
        const auto missions = dm().MissionsInProgress();
        // Types 4 and 5 are taken, and types 0 and 3 could offer only level 1, so a type still at
        // level 0 wins. Of the kept missions, 4:1 is a one-run mission and loses its progress,
        // while 5:0 keeps its own.
        EXPECT_THAT(missions, ElementsAre(testing::AnyOf("1:0:0", "2:0:0", "6:0:0", "7:0:0"),
                                          "4:1:0", "5:0:1"))
            << slot0;
        EXPECT_EQ(Saved::kMissionsInProgress.Get(),
                  fmt::format("{} {} {}", missions[0], missions[1], missions[2]));
    }
}

TEST_F(MissionTest, ATargetListThatChangesKeepsTheMissionsThatItStillHolds) {
    Saved::kMissionsInProgress.Set("0:3:7 1:2:1 2:1:125");
    // Leaves type 0 a single level, so 0:3 names nothing any more.
    remote["MissionsInfo0"] = "5";
    const auto missions = dm().MissionsInProgress();
    EXPECT_THAT(missions, ElementsAre(testing::EndsWith(":0:0"), "1:2:1", "2:1:125"));
    remote.clear();
    // The replacement stays when the full list returns; 0:3:7 does not come back.
    EXPECT_THAT(dm().MissionsInProgress(), ElementsAre(missions[0], "1:2:1", "2:1:125"));
}

}  // namespace
}  // namespace vorl
