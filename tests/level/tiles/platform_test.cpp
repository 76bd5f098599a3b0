/*
 * Checks where moving platforms stop, and how they pick up, carry and set down a hero who meets
 * them. The maps put one platform near the hero; a test lets either of them move and then compares
 * their cells, which count from the start S as (0, 0).
 */
#include "level/hero/player_prev_state_controller.h"
#include "level/objects_fixture.h"
#include "level/tiles/platform_controller.h"

namespace vorl {
namespace {

class Platform : public ObjectsTest {
protected:
    static PlatformController& platform() { return The<PlatformController>(PlatformTemplate()); }

    // Waits for the platform to leave before waiting for its stop, since one still at rest would
    // end the second wait at once. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void RunToNextStop() {
        ASSERT_TRUE(RunUntil([] { return !platform().stopped(); }, 1));
        ASSERT_TRUE(RunUntil([] { return platform().stopped(); }, 3));
    }
};

TEST_F(Platform, ShuttlesBetweenAWallAndAStandingHero) {
    PlayStage("S     ]]      #");
    RunToNextStop();
    // The pair's position is that of its left brick: bricks on 12 and 13 touch the wall on 14. On
    // the way back the left brick halts on 1, next to the hero on 0.
    EXPECT_NEAR(platform().object().position().x, 12 * kTileSize, 1e-5f);
    RunToNextStop();
    EXPECT_NEAR(platform().object().position().x, kTileSize, 1e-5f);
    EXPECT_FALSE(hero().OnPlatform());
}

TEST_F(Platform, CarriesAHeroThatLandsOnItAndForgetsItsRestWhenReused) {
    PlayStage(R"(
        #          ]#
        ___________S_)");
    Dash(Up);
    ASSERT_TRUE(hero().OnPlatform());
    RunToNextStop();
    EXPECT_EQ(LevelCell::Of(hero().position()), (LevelCell{-10, 0}));

    PlayStage("S ]                   #");
    EXPECT_FALSE(platform().stopped());
}

TEST_F(Platform, SweepsUpAHeroThatCrossesItsPathAndLeavesItRoomAtTheWall) {
    PlayStage(R"(
        ________#_____
        #[           #
        ________S_____)");
    RunUntil([] { return platform().object().position().x > -0.17f; });
    hero().ProcessSwipe(Up);
    RunToNextStop();
    EXPECT_TRUE(hero().OnPlatform());
    // The wall stands on (5, 1). The hero in front takes the last free tile, 4, so the platform
    // has to stop on 3.
    EXPECT_EQ(heroCell(), (LevelCell{4, 1}));
    EXPECT_EQ(CellOf(platform()), (LevelCell{3, 1}));
    EXPECT_EQ(hero().object().angle(), 270);
}

TEST_F(Platform, NeverPressesAHeroItCatchesIntoTheWall) {
    for (float gap = 0.07f; gap < 0.18f; gap += 0.005f) {
        PlayStage(R"(
            __________#_
            #]         #
            __________S_)");
        platform().object().setPosition({-gap, kTileSize});
        hero().ProcessSwipe(Up);
        RunFor(0.1);
        EXPECT_EQ(heroCell(), (LevelCell{0, 1})) << gap;
    }
}

TEST_F(Platform, CatchesAHeroFromBehindWithoutFlatteningIt) {
    PlayStage("#]        S        #");
    hero().ProcessSwipe(Right);
    hero().StopByPlatformBrick(platform().object().child(0), {0, 0}, true);
    EXPECT_EQ(hero().object().localScale(), Vec2(1, 1));
    EXPECT_EQ(hero().object().angle(), 270);
}

TEST_F(Platform, LooksAheadOnlyForBricksAndPassengers) {
    PlayStage(R"(
        #]                #
        _________S_________)");
    // The child hangs down into the hero's row. If it counted as a brick, the platform would halt
    // at the hero on (0, 0) instead of going on to the wall on (9, 1).
    platform().object().AddChild("Effect").setLocalPosition({0, -kTileSize});
    RunToNextStop();
    EXPECT_EQ(CellOf(platform()), (LevelCell{8, 1}));
}

TEST_F(Platform, LetsGoOfAHeroThatFindsItselfInsideIt) {
    PlayStage(R"(
        _#___
        _____
        #S ]#
        #####)");
    platform().StopWithPosition({0.01f, 0});
    Dash(Up);
    EXPECT_EQ(heroCell(), (LevelCell{0, 1}));
}

TEST_F(Platform, SetsDownTheHeroAndTheMarkerWhenItIsRemoved) {
    PlayStage("#S   ]#");
    Dash(Right);
    ASSERT_TRUE(hero().OnPlatform());
    platform().RemoveWithEffect(false);
    RunFrames();
    EXPECT_TRUE(hero().StoppedAndFree());
    ASSERT_TRUE(gc().playerPrevState);
    EXPECT_EQ(CellOf(*gc().playerPrevState), (LevelCell{3, 0}));
}

}  // namespace
}  // namespace vorl
