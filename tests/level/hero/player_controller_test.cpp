/*
 * Plays small drawn rooms to check how the hero lands, queues swipes, pauses, takes damage, dies
 * and is revived. Cells are counted from the start tile, which is (0, 0). Dash and RunUntil carry
 * a flight to a known moment. Tests that need a hit at an exact point call DamageByObject
 * themselves instead of waiting for a collision.
 */
#include "level/hero/player_controller.h"

#include "level/effects/effect_templates.h"
#include "level/hero/player_trail_controller.h"
#include "level/objects_fixture.h"

namespace vorl {
namespace {

using Hero = ObjectsTest;

// Inside the walls the cells run from (0, 0) to (8, 2), with the start in the lower left corner.
constexpr std::string_view kRoom = R"(
    ###########
    #         #
    #         #
    #S        #
    ###########)";

// The inside is seven cells wide and five high, so a dash to the right ends on (6, 0).
constexpr std::string_view kLavaShaft = R"(
    lava: 30
    #########
    #       #
    #       #
    #       #
    #       #
    #S      #
    #########)";

TEST_F(Hero, LandsFeetFirstAndRefusesToDashIntoTheGround) {
    PlayStage(kRoom);
    Dash(Down);
    EXPECT_FALSE(gc().lavaActive());

    // The angle tells which surface the feet are on: 0 floor, 90 right wall, 180 ceiling, 270 left
    // wall. The last swipe starts in the corner beside the left wall, so the hero only turns from
    // 0 to 270 without leaving its cell.
    for (const auto& [swipe, cell, angle] : {std::tuple{Right, LevelCell{8, 0}, 90},
                                             {Up, {8, 2}, 180},
                                             {Left, {0, 2}, 270},
                                             {Down, {0, 0}, 0},
                                             {Left, {0, 0}, 270}}) {
        Dash(swipe);
        EXPECT_EQ(heroCell(), cell);
        EXPECT_EQ(hero().object().angle(), angle);
        EXPECT_FALSE(hero().CanJumpWithDirection(ToVector(swipe)));
    }
    EXPECT_EQ(hero().object().localScale().x, -1);
    // The refused dash at the top did not start the lava, but the real ones did.
    EXPECT_TRUE(gc().lavaActive());
}

TEST_F(Hero, KeepsOnlyTheLastSwipeOfTheLastTenthOfASecondOfAFlight) {
    PlayStage(kRoom);
    hero().ProcessSwipe(Right);
    // Comes at the start of the flight, too early to be kept, so the hero stays on the floor at
    // (8, 0).
    hero().ProcessSwipe(Up);
    RunFor(0.5);
    EXPECT_EQ(heroCell(), (LevelCell{8, 0}));

    hero().ProcessSwipe(Left);
    RunUntil([this] { return heroCell().x <= 2; });
    // Both swipes come late enough, and the second replaces the first. Had Right been kept, the
    // hero would end at (8, 0) again.
    hero().ProcessSwipe(Right);
    hero().ProcessSwipe(Up);
    RunFor(0.5);
    EXPECT_EQ(heroCell(), (LevelCell{0, 2}));
}

TEST_F(Hero, StandsStillInFlightWhileTheRunIsPaused) {
    PlayStage(kRoom);
    hero().ProcessSwipe(Right);
    RunFrames(3);
    gc().setGamePaused(true);
    const Vec2 paused = hero().position();
    RunFor(1);
    EXPECT_EQ(hero().position(), paused);
    gc().setGamePaused(false);
    RunFor(0.5);
    EXPECT_EQ(heroCell(), (LevelCell{8, 0}));
}

TEST_F(Hero, DrawsALimitedTrailAndLeavesNoEffectBehind) {
    PlayStage(kRoom);
    // Counted before the dash, so whatever the flight borrows from the pool must be back at the
    // end.
    const std::size_t lent = LevelObjectPool::Instance()->objectsOutsidePool().size();
    hero().ProcessSwipe(Right);
    // By now the hero has flown farther than 0.5, so the length shows the limit and not the
    // distance flown.
    RunUntil([this] { return heroCell().x >= 6; });
    EXPECT_FLOAT_EQ(The<PlayerTrailController>(PlayerTrailTemplate()).length(), 0.5f);
    RunFor(1);
    EXPECT_EQ(LevelObjectPool::Instance()->objectsOutsidePool().size(), lent);
}

TEST_F(Hero, ClimbsByItselfInTheWindRunAndDashesOnlySideways) {
    PlayStage(R"(
        #   #
        #   #
        #   #
        #   #
        #   #
        #   #
        #   #
        #S  #
        #####)");
    hero().setRunning(true);
    hero().ProcessSwipe(Up);
    RunFor(0.2);
    // Neither the swipe nor the run lifts the hero off the floor. It climbs only after the
    // sideways dash has brought it to a wall.
    EXPECT_EQ(heroCell(), (LevelCell{0, 0}));

    hero().ProcessSwipe(Right);
    RunUntil([this] { return hero().Stopped(); });
    RunFor(0.2);
    EXPECT_NEAR(hero().position().y, 0.4f, 0.09f);
    EXPECT_EQ(hero().skin.state(), PlayerState::Run);
    hero().ProcessSwipe(Left);
    RunUntil([this] { return hero().Stopped(); });
    EXPECT_EQ(heroCell().x, 0);
    EXPECT_GT(hero().position().y, 0.45f);
}

TEST_F(Hero, DiesBeforeSpikesAndIsRevivedOnItsLastLanding) {
    PlayStage(R"(
        #####
        #   X
        # ###
        #S###
        #####)");
    Dash(Up);
    Dash(Right);
    // The spikes are at (3, 2), and the hero dies in the cell before them. Its last landing was on
    // the ceiling at (0, 2), which explains the angle of 180 after the revive.
    ASSERT_FALSE(heroAlive());
    EXPECT_THAT(CellsOf(PlayerDeathEffectTemplate()), testing::ElementsAre(LevelCell{2, 2}));

    Revive();
    EXPECT_EQ(heroCell(), (LevelCell{0, 2}));
    EXPECT_EQ(hero().object().angle(), 180);
    EXPECT_TRUE(hero().Stopped());
    EXPECT_TRUE(hero().disabled());
    RunFor(0.25);
    EXPECT_FALSE(hero().disabled());
}

TEST_F(Hero, SurvivesTheLavaWithAShieldAtAnyFrameRate) {
    for (const int rate : {20, 60, 240}) {
        SCOPED_TRACE(rate);
        // Must be set before the stage starts. A low rate makes the lava and the hero move farther
        // in each frame.
        frameTime = 1.0 / rate;
        PlayStage(kLavaShaft);
        Dash(Right);
        RunUntil([this] { return gc().lava->position().y > -0.1f; });
        Give(Powerup::Shield);
        ASSERT_TRUE(RunUntil([this] { return !hero().shielded(); }, 2));
        // The hit that costs the shield must also throw the hero clear for at least a second, but
        // the lava still catches up later.
        EXPECT_FALSE(DiesWithin(1));
        EXPECT_TRUE(DiesWithin(20));
    }
}

TEST_F(Hero, IsTurnedBackButNotDisplacedByLavaThatCatchesASidewaysDash) {
    PlayStage(kLavaShaft);
    Dash(Right);
    Give(Powerup::Shield);
    hero().ProcessSwipe(Left);
    RunUntil([this] { return heroCell().x <= 4; });
    const Vec2 hit = hero().position();
    // Puts the lava at the hero's height in the middle of the flight. The hit may reverse the dash
    // but must not move the hero, which then flies back to the right wall at (6, 0).
    gc().lava->setPosition({-1, 0});
    hero().DamageByObject(*gc().lava, PositionAlign::Lava);
    EXPECT_EQ(hero().position(), hit);
    RunFor(0.5);
    EXPECT_EQ(heroCell(), (LevelCell{6, 0}));
}

TEST_F(Hero, IsNeverBouncedIntoAWall) {
    PlayStage(kRoom);
    SceneObject& hitter = layer->AddChild("Hitter");
    hitter.setPosition({-0.05f, 0});
    Give(Powerup::Shield);
    hero().ProcessSwipe(Right);
    // No frame has run since the swipe, so the hero is still beside the left wall, and a bounce
    // against its dash would lead into that wall.
    hero().DamageByObject(hitter, PositionAlign::Player);
    EXPECT_EQ(heroCell(), (LevelCell{0, 0}));
}

TEST_F(Hero, CannotDieOnceItHasReachedTheExit) {
    PlayStage("#S E#");
    Dash(Right);
    EXPECT_TRUE(hero().disabled());
    hero().DamageByObject(*gc().lava, PositionAlign::Lava);
    RunFor(3);
    EXPECT_TRUE(heroAlive());
    EXPECT_THAT(screens->calls, testing::Contains("ShowStageResults"));
}

TEST_F(Hero, BlinksToAColourAndBack) {
    PlayStage(kRoom);
    Dash(Right);
    // A reference, so both checks below read the colour as it is by then.
    const Color& shown = hero().skin.spriteRenderer->color;
    hero().BlinkWithColor({1, 0, 0});
    RunFor(0.1);
    EXPECT_LT(shown.g, 0.05f);
    RunFor(0.25);
    EXPECT_EQ(shown, hero().skin.mainColor);
}

}  // namespace
}  // namespace vorl
