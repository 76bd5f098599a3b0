/*
 * Plays stage runs through dashes, deaths, revives and exits, and checks the lava, scores,
 * missions, volleys and pickups on the way. Maps are drawn as text with the start S as cell (0,
 * 0), and the recorded screen calls tell when a run has reached its results or its revive offer. A
 * revive takes two steps in this order: wait for ShowSaveGame, then call SaveGame. The last test
 * checks the tuning arithmetic without a run.
 */
#include "level/hazards/bat_controller.h"
#include "level/pickups/coin_controller.h"
#include "support/level_fixture.h"

namespace vorl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using enum SDirection;

/// A one-wide shaft of that many tiles above the start, under `ceiling`.
std::string Chimney(int length, char ceiling = '#') {
    // The start row lies below the `length` open ones, so a dash from (0, 0) can rise to (0,
    // length), right under the ceiling.
    std::string grid = fmt::format("lava: 30\n#{}#\n", ceiling);
    for (int i = 0; i < length; ++i) grid += "# #\n";
    return grid + "#S#\n###";
}

class StoryRunTest : public LevelTest {
protected:
    float lavaGapInTiles() {
        return (hero().position().y - gc().lavaFlow.lavaOffesetY()) / kTileSize;
    }

    // Matches only the newest call, so the awaited one must not be followed by another before the
    // check. At least one call has to be recorded already, since back() needs a list that is not
    // empty.
    bool WaitFor(const std::string& call) {
        return RunUntil([&] { return screens->calls.back() == call; });
    }
};

TEST_F(StoryRunTest, LavaWaitsForTheFirstDashKeepsUpAndCatchesAHeroWhoStays) {
    PlayStage(Chimney(30));
    RunFor(2);
    EXPECT_FLOAT_EQ(lavaGapInTiles(), 10.5f);
    const auto& pass = Camera::main()->object().Get<ScreenAfterEffect>();
    EXPECT_NEAR(pass.LavaLine().value_or(0), 0.057f, 0.005f);

    Dash(Up);
    // The dash lifts the hero 30 tiles, which would leave a gap of about 40 if the lava stayed
    // behind; 17 shows that it was pulled up after him. It then gains about 5 tiles in 2 s.
    EXPECT_NEAR(lavaGapInTiles(), 17, 0.3);
    EXPECT_FALSE(pass.LavaLine());
    RunFor(2);
    EXPECT_NEAR(lavaGapInTiles(), 12, 0.3);

    ASSERT_TRUE(WaitFor("ShowSaveGame"));
    EXPECT_THAT(screens->calls, Contains("TouchesOff"));
    EXPECT_TRUE(gc().gamePaused());
    EXPECT_FALSE(gc().lavaActive());
}

TEST_F(StoryRunTest, AReviveAfterALongDashLowersTheLavaBelowTheCheckpoint) {
    PlayStage(Chimney(40, 'X'));
    Dash(Up);
    ASSERT_TRUE(WaitFor("ShowSaveGame"));
    dm().setReviveIndex(1);
    gc().SaveGame();
    RunFor(4);
    ASSERT_TRUE(heroAlive());
    EXPECT_EQ(heroCell(), (LevelCell{0, 0}));
    EXPECT_FLOAT_EQ(lavaGapInTiles(), 10.5f);

    // With the stage's one revive spent, the next death books the run, and only once.
    dm().setCurrentScore(7);
    Dash(Up);
    EXPECT_EQ(dm().allScore(), 7);
    EXPECT_TRUE(WaitFor("ShowStageDefeat"));
    gc().SaveGameResults();
    EXPECT_EQ(dm().allScore(), 7);
}

TEST_F(StoryRunTest, AReviveLowersTheLavaToASafeGapBelowAHighCheckpoint) {
    // Up a shaft to a landing 20 tiles high, then left into spikes.
    std::string grid = "lava: 30\n######\n#X   #\n";
    for (int i = 0; i < 19; ++i) grid += "#### #\n";
    PlayStage(grid + "####S#\n######");
    Dash(Up);
    ASSERT_EQ(heroCell(), (LevelCell{0, 20}));
    RunFor(4);
    // The lava must be closer than 10.5 tiles before the death, or the last check would not show
    // that the revive lowers it.
    ASSERT_LT(lavaGapInTiles(), 10.5f);
    Dash(Left);
    ASSERT_TRUE(WaitFor("ShowSaveGame"));
    gc().SaveGame();
    RunFor(4);
    ASSERT_TRUE(heroAlive());
    EXPECT_EQ(heroCell(), (LevelCell{0, 20}));
    EXPECT_FLOAT_EQ(lavaGapInTiles(), 10.5f);
}

TEST_F(StoryRunTest, AReviveRemovesTheKillerWhereverItHasFlown) {
    PlayStage("##########\n#S  (  #(#\n##########");
    ASSERT_TRUE(WaitFor("ShowSaveGame"));
    gc().SaveGame();
    // The bat that starts at (3, 0) can reach the hero and is removed by the revive. The one shut
    // in between walls at (7, 0) is left, hence 1.
    EXPECT_EQ(Placed(BatTemplate()).size(), 1U);
}

TEST_F(StoryRunTest, TheDeathShakeNeverSpinsTheCamera) {
    PlayStage(Chimney(1));
    // An angle just below zero is where a shake that blends angles from 0 to 360 would take the
    // long way round. `widest` looks at every frame, so it would record such a spin even though
    // the camera ends at 0.
    gc().cTransform().setLocalAngle(-1);
    gc().ShakeGameWithRotation(4, true);
    float widest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        widest = std::max(widest, std::abs(SignedAngle(gc().cTransform().angle())));
    }
    EXPECT_NEAR(widest, 4, 0.11);
    EXPECT_EQ(gc().cTransform().angle(), 0);
}

TEST_F(StoryRunTest, TheExitBooksTheStageAndPaysItsAllDotsPrizeOnce) {
    const int stage = dm().AddStage(ParseMapGrid("#########\n#S...**E#\n#########"));
    const int coins = dm().coinsCount();
    // Collect dots, collect stars, collect all dots.
    Saved::kMissionsInProgress.Set("2:0:0 3:0:0 5:0:0");
    // The second win adds to the score and the missions but brings no second prize: 2 x 3 dots
    // give 6, 2 x 2 stars give 4, and all dots were collected in 2 runs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play(stage);
        Dash(Right);
        EXPECT_FALSE(gc().touchesEnabled);
        ASSERT_TRUE(WaitFor("ShowStageResults"));
        EXPECT_EQ(dm().coinsCount(), coins + dm().allDotsReward());
        EXPECT_EQ(dm().animateDotsProgress(), attempt == 0);
    }
    EXPECT_EQ(dm().StageStars(stage), 2);
    EXPECT_THAT(dm().ActiveMissionsInfo(), ElementsAre(Field(&MissionInfo::valueCurrent, 6),
                                                       Field(&MissionInfo::valueCurrent, 4),
                                                       Field(&MissionInfo::valueCurrent, 2)));
    EXPECT_EQ(dm().lastUnlockedStage(), stage + 1);
    EXPECT_EQ(dm().allScore(), 2 * dm().currentScore());
    EXPECT_EQ(dm().bestScore(), 0);
}

TEST_F(StoryRunTest, AStageWonAfterAReviveCountsOnlyForMissionsThatAllowOne) {
    const int stage = dm().AddStage(ParseMapGrid("#######\n#X S E#\n#######"));
    for (const bool revive : {false, true}) {
        // Complete the stage, complete it without a revive, play the arcade.
        Saved::kMissionsInProgress.Set("0:0:0 4:0:0 1:0:0");
        Play(stage);
        if (revive) {
            Dash(Left);
            ASSERT_TRUE(WaitFor("ShowSaveGame"));
            gc().SaveGame();
            ASSERT_TRUE(RunUntil([this] { return heroAlive() && gc().touchesEnabled; }));
        }
        Dash(Right);
        ASSERT_TRUE(WaitFor("ShowStageResults"));
        // The last number of an entry is its progress, here stage + 1. After the revive, mission 4
        // keeps its 0 while mission 0 still advances.
        EXPECT_THAT(dm().MissionsInProgress(),
                    ElementsAre(fmt::format("0:0:{}", stage + 1),
                                fmt::format("4:0:{}", revive ? 0 : stage + 1), "1:0:0"))
            << "revive " << revive;
    }
}

TEST_F(StoryRunTest, VolleysFireOnlyWhileLavaRisesButRotorsAlwaysTurn) {
    const Raises cannons(GameController::DoCannonsShot);
    const Raises fishes(GameController::DoFishesShot);
    const Raises rotors(GameController::DoRotorRotation);
    PlayStage(Chimney(1));
    RunFor(1.6);
    EXPECT_THAT((std::array{cannons.count, fishes.count, rotors.count}), ElementsAre(0, 0, 1));

    // The first dash puts both volleys back by a cycle: to 3.3 s and 4.2 s.
    Dash(Up);
    RunFor(1.3);
    // The clock stands at 1.6 + 1.3 = 2.9 s plus the dash, still short of 3.3 s. The next 1.4 s
    // take it past 4.2 s, so that the fishes have had their volley too.
    EXPECT_EQ(cannons.count, 0);
    RunFor(1.4);
    EXPECT_THAT((std::array{cannons.count, fishes.count, rotors.count}), ElementsAre(2, 1, 2));
}

TEST_F(StoryRunTest, FreezeHoldsLavaAndVolleysAndTintsTheLevelForItsTime) {
    const Raises cannons(GameController::DoCannonsShot);
    PlayStage("lava: 30\n#####\n#S~ #\n#####");
    Dash(Right);
    const float gap = lavaGapInTiles();
    RunFor(dm().pwFreezeEffect() / 2.0);
    EXPECT_NEAR(gc().PowerupValue(Powerup::Freeze), 0.5, 0.05);
    EXPECT_EQ(gc().wallColor(), gc().freezeColor());
    EXPECT_EQ(lavaGapInTiles(), gap);
    EXPECT_EQ(cannons.count, 0);

    RunFor(dm().pwFreezeEffect() / 2.0 + 1);
    EXPECT_EQ(gc().activeColor(), gc().palette.pairs().front().main);
    EXPECT_LT(lavaGapInTiles(), gap);
}

TEST_F(StoryRunTest, TheBoosterRaisesTheScoreOfEachDotAndTheMagnetFetchesThem) {
    PlayStage("#########\n#      .#\n#########\n#S.! .U #\n#########");
    Dash(Right);
    RunFor(0.5);
    // The first dot comes before the booster and counts 1. The one behind it counts 1 + 5 = 6, and
    // so does the dot that the magnet pulls out of the closed corridor above.
    EXPECT_EQ(dm().currentScore(), 1 + 6 + 6);
    EXPECT_THAT(screens->calls,
                ElementsAre("ShowHeader", "ActivatePowerup 4", "ActivatePowerup 3"));
    RunFor(dm().pwScoreBoosterEffect());
    EXPECT_EQ(gc().scoreMultiplier(), 1);

    // A dot is worth the player's level, with the booster and after it.
    dm().setAllScore(3600);
    PlayStage("#####\n#S! #\n#####");
    Dash(Right);
    EXPECT_EQ(gc().scoreMultiplier(), 3 + 5);
    RunFor(dm().pwScoreBoosterEffect() + 0.5);
    EXPECT_EQ(gc().scoreMultiplier(), 3);
}

TEST_F(StoryRunTest, TheCoinAddictTurnsTheDotsAboveItAndKeepsTheRestOfItsCount) {
    PlayStage("#######\n#.. ..#\n#S+ ###\n##.####\n#######");
    Dash(Right);
    // Of the five dots, the four in the row above the hero become coins. The one at (1, -1) lies
    // below him and stays a dot, and the stage's total of dots remains 5.
    EXPECT_EQ(Placed(CoinTemplate()).size(), 4U);
    EXPECT_THAT(CellsOf(DotTemplate()), ElementsAre(LevelCell{1, -1}));
    EXPECT_EQ(gc().powerups.dotsToCoinsCount, dm().pwCoinAddictEffect() - 4);
    EXPECT_EQ(dm().stageDotsAll(), 5);
    EXPECT_EQ(gc().PowerupValue(Powerup::CoinAddict), 0);
}

TEST_F(StoryRunTest, ASpentShieldCoolsDownButOneLostAtTheExitDoesNot) {
    remote["ShieldCooldown"] = "2";
    dm().setPwShieldsCount(2);
    PlayStage("########\n#X  S E#\n########");
    DoubleTap();
    Dash(Left);
    ASSERT_TRUE(heroAlive());
    EXPECT_THAT(screens->calls, Contains("BlockShieldButton"));
    DoubleTap();
    EXPECT_FALSE(hero().shielded());

    // Waits out the 2 s set as ShieldCooldown. The refused double tap took nothing, so the second
    // shield is still there to go up.
    RunFor(2);
    DoubleTap();
    EXPECT_TRUE(hero().shielded());
    Dash(Right);
    EXPECT_FALSE(hero().shielded());
    EXPECT_EQ(gc().shieldCooldown(), 0);
    EXPECT_EQ(dm().pwShieldsCount(), 0);
}

TEST(RunTuningTest, AMaskFeatureFavoursItsPickupAndBringsAllSooner) {
    RunTuning tuning{.powerupCooldown = 6, .powerupAddictChance = 10, .powerupFreezeChance = 10};
    // Addicts gain half their chance, 10 x 1.5 = 15, and the cooldown loses half of its length, 6
    // x 0.5 = 3.
    tuning.Apply({MaskFeatureType::MoreAddicts, 50});
    EXPECT_EQ(tuning.powerupAddictChance, 15);
    EXPECT_EQ(tuning.powerupFreezeChance, 10);
    EXPECT_EQ(tuning.powerupCooldown, 3);
}

}  // namespace
}  // namespace vorl
