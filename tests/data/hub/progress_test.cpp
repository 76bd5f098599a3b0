/*
 * Exercises the player's saved progress: the tutorial, coins, stages, level, upgrades and masks.
 * State is changed through dm() and read back through it, and the tests about a restart call
 * UseDataDir first and Relaunch between writing and reading. Damaged values are written straight
 * to Preferences, past the setters, so that the reading side has to cope with them. The event
 * tests hold a Subscription or a Raises for as long as they count, and create it only after the
 * setup that should not be counted.
 */
#include <climits>

#include "support/hub_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using ProgressTest = HubTest;

TEST_F(ProgressTest, AnUnfinishedTutorialStartsOverWithItsMissions) {
    UseDataDir();
    // CloseMissions comes before Complete, so the relaunch finds the tutorial unfinished and
    // begins again at Controls.
    dm().setTutorialStage(TutorialStage::CloseMissions);
    dm().setStoryStages("3 3 0");
    dm().setRoulettePlaysCount(1);
    dm().setPwShieldsCount(1);
    // Mission 0 is completed here so that its return to the list in progress shows that the
    // missions were restarted too.
    dm().CompleteMissionWithIndex(0);
    dm().setMuteMusic(true);

    Relaunch();
    EXPECT_EQ(dm().tutorialStage(), TutorialStage::Controls);
    EXPECT_EQ(dm().storyStages(), "0");
    EXPECT_EQ(dm().roulettePlaysCount(), 0);
    EXPECT_EQ(dm().pwShieldsCount(), 0);
    EXPECT_THAT(dm().MissionsInProgress(), ElementsAre("0:0:0", "1:0:0", "2:0:0"));
    EXPECT_TRUE(dm().CompletedMissions().empty());
    // Muting is a preference and not progress, so it outlives the reset that clears everything
    // else set above.
    EXPECT_TRUE(dm().muteMusic());
}

TEST_F(ProgressTest, TutorialEarningsAreBankedAtItsEndAndThenSurviveARestart) {
    UseDataDir();
    dm().ChangeCoinsCountBy(150, false);
    dm().setTutorShields(2);
    EXPECT_EQ(dm().coinsCount(), 150);
    // The balance of 150 would cover 10 coins, so this refusal comes from the tutorial still
    // running and not from a lack of coins.
    EXPECT_FALSE(dm().ChangeCoinsCountBy(-10, false));
    EXPECT_EQ(dm().reviveCost(), 0);

    // The balance is added up rather than stored, so the total also tells how often the event
    // came: two raises at 150 would give 300, and none would give 0.
    int shown = 0;
    const Subscription label =
        DataManager::OnCoinsChanged.Subscribe([&] { shown += dm().coinsCount(); });
    dm().setTutorialStage(TutorialStage::Complete);
    EXPECT_EQ(shown, 150);
    const std::string id = dm().deviceId();

    Relaunch();
    EXPECT_EQ(dm().coinsCount(), 150);
    // The two shields given through setTutorShields have become ordinary stock by now.
    EXPECT_EQ(dm().pwShieldsCount(), 2);
    EXPECT_EQ(dm().reviveCost(), 200);
    // Both matchers must hold: the id is the one read before the relaunch, and it has 16
    // characters.
    EXPECT_THAT(dm().deviceId(), testing::AllOf(id, testing::SizeIs(16)));
}

TEST_F(ProgressTest, CoinsNeitherGoNegativeNorWrapAround) {
    StartAfterTutorial();
    dm().ChangeCoinsCountBy(100, false);
    // Created after the first 100 coins, so that grant is not counted.
    const Raises changes(DataManager::OnCoinsChanged);
    // A cost above the balance is refused whole: nothing is taken and no event is raised. That the
    // next call can still take exactly 100 shows that the balance was untouched.
    EXPECT_FALSE(dm().ChangeCoinsCountBy(-150, true));
    EXPECT_EQ(changes.count, 0);
    EXPECT_TRUE(dm().ChangeCoinsCountBy(-100, true));
    EXPECT_EQ(dm().coinsCount(), 0);

    dm().ChangeCoinsCountBy(INT_MAX, false);
    // The balance is already INT_MAX, so one more coin has to stop there. A plain int addition
    // would overflow, which is undefined behaviour in C++.
    dm().ChangeCoinsCountBy(1, false);
    EXPECT_EQ(dm().coinsCount(), INT_MAX);
}

TEST_F(ProgressTest, DamagedCountsReadAsNoneAndNeitherTakeCoinsNorLeaveNegativeStocks) {
    UseDataDir();
    StartAfterTutorial();
    dm().ChangeCoinsCountBy(100, false);
    // Written under the raw keys, since the setters are not what is tested here. If the owed count
    // of -7 were paid out, the 100 coins would fall to 93.
    for (const Saved::Count& count : {Saved::kShields, Saved::kCoinsOwed})
        Preferences::SetInt(count.key, -7);
    Relaunch();
    EXPECT_EQ(dm().coinsCount(), 100);
    EXPECT_EQ(dm().pwShieldsCount(), 0);
    // Adding one to a damaged stock has to give 1. Counting on from the stored -7 would give -6.
    dm().setPwShieldsCount(dm().pwShieldsCount() + 1);
    EXPECT_EQ(dm().pwShieldsCount(), 1);
}

TEST_F(ProgressTest, OnlyTheNewestStageOpensAnotherAndStarsNeverFall) {
    // Two stages exist, with the indices 0 and 1. Winning the newest open one appends a "0" entry
    // to the story, so "0" becomes "2 0", and a gained spin adds ":1" to its stage.
    dm().AddStage({1, 1, Tiles(1), 0});
    dm().AddStage({1, 1, Tiles(1), 0});
    dm().StageCompleted(0, 2);
    EXPECT_EQ(dm().animateNextStage(), 1);
    dm().SetStageSpinGained(0);
    // None of these three calls may change the story: one star is fewer than the two already won,
    // and 2 and -1 lie outside the two entries it has.
    dm().StageCompleted(0, 1);
    dm().StageCompleted(2, 3);
    dm().StageCompleted(-1, 3);
    EXPECT_EQ(dm().storyStages(), "2:1 0");

    dm().StageCompleted(0, 3);
    dm().StageCompleted(1, 1);
    EXPECT_EQ(dm().storyStages(), "3:1 1 0");
    EXPECT_EQ(dm().animateNextStage(), 2);
    EXPECT_FALSE(dm().StageSpinGained(1));
    // The story now has a third entry, but no third stage was added, so the stage that becomes
    // active is the last real one, 1.
    dm().setActiveStage(dm().lastUnlockedStage());
    EXPECT_EQ(dm().activeStage(), 1);
}

TEST_F(ProgressTest, TheTestAidSurvivesTheTutorialCheck) {
    // Setting completeStages while the hub is being built also makes the tutorial count as
    // complete. Three stages are then won as "3:1", and a fourth entry stands open at "0".
    Instantiate({"Hub", [](SceneObject& hub) { hub.Add<DataManager>().completeStages = 3; }});
    EXPECT_TRUE(dm().tutorialComplete());
    EXPECT_EQ(dm().storyStages(), "3:1 3:1 3:1 0");
}

TEST_F(ProgressTest, TheTestAidLeavesAPlayerWhoHasWonAsManyStagesOrMore) {
    // The first story has three stages won, exactly what the aid would give, and the second has
    // four. Both must stay as they are, although the aid would award more stars.
    for (const char* story : {"1 2 1 0", "1 2 1 2 0"}) {
        Restart();
        Saved::kStoryStages.Set(story);
        Instantiate({"Hub", [](SceneObject& hub) { hub.Add<DataManager>().completeStages = 3; }});
        EXPECT_EQ(dm().storyStages(), story);
    }
}

TEST_F(ProgressTest, TheAllTimeScoreSetsTheLevel) {
    // 999 and 1000 are the two sides of the first boundary. A score below zero still gives level
    // 1, and five thousand million does not fit in 32 bits, so it also checks that the score is
    // kept wide.
    const std::map<std::int64_t, int> levels{
        {-5, 1}, {999, 1}, {1000, 2}, {7645578, 19}, {5'000'000'000, 20}};
    for (const auto& [score, level] : levels) {
        dm().setAllScore(score);
        EXPECT_EQ(dm().playerLevel(), level) << score;
    }
    // Progress is the share of the way from a level's own target to the next. Level 1 runs from 0
    // to 1000, so 500 is half. Level 2 starts at 1000, and 2300 being half puts its end at 3600. A
    // score below the level's start gives 0, and the last level is full whatever the score.
    EXPECT_EQ(dm().NextLevelProgressOnLevel(1, 500), 0.5f);
    EXPECT_EQ(dm().NextLevelProgressOnLevel(2, 999), 0);
    EXPECT_EQ(dm().NextLevelProgressOnLevel(2, 2300), 0.5f);
    EXPECT_EQ(dm().NextLevelProgressOnLevel(20, 0), 1);
}

TEST_F(ProgressTest, UpgradesAreReadWithinTheirTenLevels) {
    // One level is above the range and one below it. They read as the top level, 10, and as the
    // bottom one, whose effect of 5 grows to 8 by level 3.
    dm().setPwFreezeLevel(12);
    dm().setPwMagnetLevel(-1);
    EXPECT_EQ(dm().pwFreezeLevel(), 10);
    EXPECT_EQ(dm().pwFreezeUpgradeCost(), 5000);
    EXPECT_EQ(dm().pwFreezeEffect(), 14);
    EXPECT_EQ(dm().pwMagnetUpgradeCost(), 200);
    EXPECT_EQ(dm().pwMagnetEffect(), 5);
    dm().setPwMagnetLevel(3);
    EXPECT_EQ(dm().pwMagnetUpgradeCost(), 800);
    EXPECT_EQ(dm().pwMagnetEffect(), 8);
}

TEST_F(ProgressTest, ABoughtMaskLeavesTheShopAndIsWorn) {
    ASSERT_EQ(dm().masksCount(), 16);
    // Sixteen masks have the indices 0 to 15, so 16 is the first that gives a null pointer.
    EXPECT_EQ(dm().MaskInfo(16), nullptr);
    EXPECT_TRUE(dm().IsMaskUnlocked(4));
    dm().PurchaseMask(4);
    // Unlocking after the purchase must not put the mask back on sale: it stays purchased and does
    // not count as unlocked.
    dm().UnlockMask(4);
    dm().setActiveMaskIndex(4);
    EXPECT_TRUE(dm().IsMaskPurchased(4));
    EXPECT_FALSE(dm().IsMaskUnlocked(4));
    EXPECT_EQ(dm().activeMaskInfo()->index, 4);
    EXPECT_EQ(dm().masksToUnlock(), 0);
    EXPECT_THAT(dm().MaskFeatures(3), ElementsAre(MaskFeature{MaskFeatureType::MoreCoins, 20},
                                                  MaskFeature{MaskFeatureType::NoSnakes, 0}));
}

/// Whatever the saved choice holds, the mask worn is one that the player may wear.
TEST_F(ProgressTest, ASavedChoiceOfAMaskThatIsNotOwnedReadsAsTheFirst) {
    struct Case {
        int chosen;
        int worn;
    };
    dm().PurchaseMask(4);
    // The mask list is replaced by one that the test can edit, so that mask 6 can become a
    // subscription mask, which may be worn without having been bought.
    dm().maskInfos = ShippedMasks();
    dm().maskInfos[6].type = MaskType::Subscription;
    // Mask 5 exists but is not owned, while 16, -1 and INT_MAX are outside the list. All of them
    // read as mask 0, so activeMaskInfo has an entry to point to in each case.
    for (const Case choice : {Case{4, 4}, Case{6, 6}, Case{5, 0}, Case{16, 0}, Case{-1, 0},
                              Case{INT_MAX, 0}, Case{0, 0}}) {
        Preferences::SetInt("vorl.kami", choice.chosen);
        EXPECT_EQ(dm().activeMaskIndex(), choice.worn) << choice.chosen;
        EXPECT_EQ(dm().activeMaskInfo()->index, choice.worn) << choice.chosen;
    }
    Preferences::SetString("vorl.kami", "Skull");
    EXPECT_EQ(dm().activeMaskIndex(), 0);

    // The same saved 5 that read as 0 in the loop is now honoured, because unlockChars opens the
    // masks that are not owned.
    dm().unlockChars = true;
    Preferences::SetInt("vorl.kami", 5);
    EXPECT_EQ(dm().activeMaskIndex(), 5);
}

}  // namespace
}  // namespace vorl
