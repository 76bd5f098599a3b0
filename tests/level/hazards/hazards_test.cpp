/*
 * Plays out meetings between the hero and each hazard on tiny maps. A table of encounters drives
 * one shared test, which shows that a hazard kills an unprotected hero and costs a shielded one
 * its shield. The remaining tests follow a single hazard through its timing, its response to
 * Freeze and its removal. Many expectations depend on elapsed time, so a change in a hazard's
 * speed or delay shows up here.
 */
#include "level/effects/effect_templates.h"
#include "level/hazards/bat_controller.h"
#include "level/hazards/bullet_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/rock_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/level_kinds.h"
#include "level/objects_fixture.h"
#include "level/tiles/timer_wall_controller.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hazards = ObjectsTest;

/// In each of these a dash to the right leaves the hero in harm's way.
struct Encounter {
    // Becomes part of the generated test name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    /// The level kind whose harm it shows.
    std::string_view kind;
    const char* grid;
    /// What no tile places at a cell of its own, dropped from above onto the start.
    Template (*falling)() = nullptr;
};

constexpr Encounter kEncounters[]{
    {"Spikes", "spikes", "#S  X"},
    {"PopUpSpike", "pop-up spikes", "#S  x"},
    {"Bat", "bat", "#S    )    #"},
    {"Bullet", "cannon", ">S    #"},
    {"Fish", "fish", "#S  f"},
    {"Teeth", "teeth", "#S  }#"},
    {"Rock", "monkeys", "S#", RockTemplate},
    {"Snake", "snake entrance", "GS g :"},
    {"LightBall", "light ball", "#O S o #"},
};

/// Each kind that harms the hero has its touch rule, which the encounter with it proves.
TEST(LevelKinds, EachKindThatHarmsTheHeroIsMetBelow) {
    for (const LevelKind& kind : LevelKinds()) {
        const auto met = std::ranges::find(kEncounters, kind.kind, &Encounter::kind);
        // A kind without a harm rule passes on its own. One that has such a rule fails until an
        // encounter with the same kind string is added.
        EXPECT_TRUE(!kind.harm || met != std::end(kEncounters)) << kind.kind;
    }
}

class HazardEncounter : public ObjectsTest, public testing::WithParamInterface<Encounter> {
protected:
    void Meet() {
        // Dropped before the swipe. In the rock's grid a wall stands to the right of the start, so
        // the hero is still underneath when it lands.
        if (GetParam().falling) Spawn(GetParam().falling(), *layer, {0, kFallFrom});
        Swipe(Right);
    }

    static constexpr float kFallFrom = 0.75f;
};

TEST_P(HazardEncounter, KillsTheHeroOrTakesItsShield) {
    PlayStage(GetParam().grid);
    Meet();
    EXPECT_TRUE(DiesWithin(5));

    PlayStage(GetParam().grid);
    Give(Powerup::Shield);
    Meet();
    ASSERT_TRUE(RunUntil([this] { return !hero().shielded(); }, 5));
    // Losing the shield must not be followed at once by a second hit from the same hazard.
    EXPECT_FALSE(DiesWithin(0.25));
}

INSTANTIATE_TEST_SUITE_P(All, HazardEncounter, testing::ValuesIn(kEncounters),
                         [](const auto& encounter) { return encounter.param.name; });

TEST_F(Hazards, FreezeLetsTheHeroSmashCreatures) {
    PlayStage("#S ) } #");
    Give(Powerup::Freeze);
    RunFor(1);
    // A second has passed and the bat is still in its starting cell, so Freeze holds it in place.
    EXPECT_THAT(CellsOf(BatTemplate()), ElementsAre(LevelCell{2, 0}));
    Dash(Right);

    EXPECT_TRUE(heroAlive());
    EXPECT_THAT(Placed(BatTemplate()), IsEmpty());
    EXPECT_THAT(Placed(TeethTemplate()), IsEmpty());
    // The brick that the teeth leave stops the dash.
    EXPECT_EQ(heroCell(), (LevelCell{4, 0}));
    // Indexes 0, 3 and 6 are the left column: the brick is open towards the hero.
    EXPECT_EQ(The<WallController>(WheelsWallTemplate()).neighbours,
              (NeighbourMask{0, 1, 1, 0, 0, 1, 0, 1, 1}));
}

TEST_F(Hazards, TeethBecomeTheRevivePointAndAreGoneAfterIt) {
    // Teeth three rows below are out of the revive's reach.
    PlayStage("#S  }_\n######\n######\n#  } #\n######");
    Dash(Right);
    Revive();
    EXPECT_FALSE(DiesWithin(0.5));
    // The hero comes back in the very cell where the teeth were, so it would die again if they
    // were still there.
    EXPECT_EQ(heroCell(), (LevelCell{3, 0}));
    EXPECT_EQ(hero().object().angle(), 90);
    EXPECT_THAT(CellsOf(TeethTemplate()), ElementsAre(LevelCell{2, -3}));
}

TEST_F(Hazards, ABatPassesPickupsAndOpenTimerWallsAndRestsAtEachEnd) {
    PlayStage("S#).t.#");
    const auto& bat = The<BatController>(BatTemplate());
    ASSERT_TRUE(RunUntil([&] { return bat.moveDirection.x < 0; }, 2));
    // The bat has turned at the wall but has not yet left the centre of column 5.
    RunFor(0.45);
    EXPECT_FLOAT_EQ(bat.object().position().x, 5 * kTileSize);

    // Closing column 4 leaves the bat a lane of one tile, so it has to turn round without leaving
    // its cell.
    The<TimerWallController>(TimerWallTemplate()).ActivateWall();
    ASSERT_TRUE(RunUntil([&] { return bat.moveDirection.x > 0; }, 1));
    EXPECT_EQ(CellOf(bat), (LevelCell{5, 0}));
}

TEST_F(Hazards, ABulletBurstsBeforeAWallAndUnderFreeze) {
    PlayStage("S#> t  #");
    auto& cannon = The<CannonController>(CannonTemplate());
    // Cleared so that the value read next comes from this shot: 0.0576 / 2.25 is 0.0256, which
    // leaves 0.9744.
    gc().shotCannonVolume = 0;
    cannon.DoShot();
    EXPECT_NEAR(gc().shotCannonVolume, 1 - 0.24f * 0.24f / 2.25f, 1e-5f);
    EXPECT_THAT(CellsOf(BulletTemplate()), ElementsAre(LevelCell{3, 0}));
    ASSERT_TRUE(RunUntil([] { return Placed(BulletTemplate()).empty(); }, 1));
    // The bullet starts at column 3, passes the open timer wall at 4 and bursts at 6, one tile
    // short of the wall.
    EXPECT_THAT(CellsOf(BulletBangEffectTemplate()), ElementsAre(LevelCell{6, 0}));

    cannon.DoShot();
    Give(Powerup::Freeze);
    RunFrames();
    EXPECT_THAT(Placed(BulletTemplate()), IsEmpty());
    EXPECT_EQ(The(DestroyEffectTemplate()).object().Get<ParticleSystem>().endColor,
              gc().freezeColor());
}

TEST_F(Hazards, AShieldTakesAwayABulletThatMeetsTheDashAndTheDashGoesOn) {
    PlayStage("#>     S#");
    Give(Powerup::Shield);
    The<CannonController>(CannonTemplate()).DoShot();
    Dash(Left);
    EXPECT_FALSE(hero().shielded());
    EXPECT_THAT(Placed(BulletTemplate()), IsEmpty());
    EXPECT_EQ(heroCell(), (LevelCell{-5, 0}));
}

TEST_F(Hazards, AFishStingsFromATenthOfASecondUntilItWithdraws) {
    PlayStage("S  f");
    auto& fish = The<FishController>(FishTemplate());
    GameController::DoFishesShot.Raise();
    // The waits add up to 0.07, 0.13, 0.73 and 0.83 seconds after the signal, on both sides of the
    // moments when the sting starts and ends.
    for (const auto& [wait, stinging] :
         {std::pair{0.07, false}, {0.06, true}, {0.6, true}, {0.1, false}}) {
        RunFor(wait);
        EXPECT_EQ(fish.spikes->activeSelf(), stinging);
    }

    // Raised again so that Freeze arrives 0.3 seconds in, while the spikes are out.
    GameController::DoFishesShot.Raise();
    RunFor(0.3);
    Give(Powerup::Freeze);
    RunFrames();
    EXPECT_FALSE(fish.spikes->activeSelf());
}

TEST_F(Hazards, APopUpSpikeIsSetOffByEnteringAndNotByStaying) {
    PlayStage(R"(
        #S   #
        ##x###)");
    Dash(Right);
    EXPECT_THAT(CellsOf(SpikesMTemplate()), ElementsAre(LevelCell{1, 0}));
    EXPECT_EQ(The(SpikesMTemplate()).object().angle(), 90);
    RunFor(1.7);
    EXPECT_THAT(Placed(SpikesMTemplate()), IsEmpty());
    Dash(Left);
    EXPECT_THAT(CellsOf(SpikesMTemplate()), ElementsAre(LevelCell{1, 0}));

    // The dash ends right beside the spike. The shield pays for the first sting, so surviving four
    // seconds shows that staying sets off no other.
    PlayStage("#S  x");
    Give(Powerup::Shield);
    Dash(Right);
    EXPECT_FALSE(DiesWithin(4));
}

TEST_F(Hazards, ASnakeShowsOnlyInOpenTilesHaltsUnderFreezeAndEnds) {
    PlayStage(R"(
        G  # :
        #Sg###)");
    Dash(Right);
    // A part is placed before it can bite, so the live colliders are counted and not the parts.
    const auto biting = [] {
        return std::ranges::count_if(Placed(SnakePartTemplate()), [](const SceneObject* part) {
            return part->Get<Collider>().live();
        });
    };
    EXPECT_EQ(Placed(SnakePartTemplate()).size(), 3u);
    RunFor(0.9);
    EXPECT_EQ(biting(), 0);
    ASSERT_TRUE(RunUntil([&] { return biting() == 1; }, 0.3));

    Give(Powerup::Freeze);
    RunFor(1);
    EXPECT_EQ(biting(), 1);
    Take(Powerup::Freeze);
    RunFor(0.5);
    EXPECT_EQ(biting(), 3);
    // Four brick faces lie along the line: out of G, into and out of the brick in the middle, and
    // into the colon.
    EXPECT_EQ(Placed(WallDamageEffectTemplate()).size(), 4u);

    RunFor(1.6);
    for (const Template& gone : {SnakeTemplate(), SnakePartTemplate(), WallDamageEffectTemplate(),
                                 SnakeExitEffectTemplate()}) {
        EXPECT_THAT(Placed(gone), IsEmpty()) << gone.name;
    }
}

TEST_F(Hazards, AMonkeyThrowsOneRockUnlessItIsSentAway) {
    PlayStage("#S m      #");
    Dash(Right);
    RunFor(2);
    EXPECT_EQ(The<MonkeyController>(MonkeyTemplate()).state(), MonkeyState::Idle);
    EXPECT_TRUE(RunUntil([] { return Placed(RockTemplate()).size() == 1; }, 0.5));
    EXPECT_TRUE(RunUntil([] { return Placed(MonkeyTemplate()).empty(); }, 2));

    PlayStage("#S m      #");
    Dash(Right);
    RunFor(1);
    The<MonkeyController>(MonkeyTemplate()).CancelAttack();
    // The wait is expected to run its full three seconds, well past the moment when the first
    // monkey threw its rock.
    EXPECT_FALSE(RunUntil([] { return !Placed(RockTemplate()).empty(); }, 3));
    EXPECT_THAT(Placed(MonkeyTemplate()), IsEmpty());
}

TEST_F(Hazards, ARockThatAShieldHasDeflectedIsDangerousInItsNextFall) {
    PlayStage("S");
    Give(Powerup::Shield);
    auto& rock = Spawn(RockTemplate(), *layer, {0, 0.75f});
    EXPECT_FALSE(DiesWithin(1));
    EXPECT_FALSE(hero().shielded());

    // Handed back before the next Spawn so that the same rock can be used again. A harmless state
    // left over from the deflection would then spare the hero.
    rock.RemoveWithEffect(false);
    Spawn(RockTemplate(), *layer, {0, 0.75f});
    EXPECT_TRUE(DiesWithin(1));
}

TEST_F(Hazards, ALightBallFollowsTheLandingsAndTakesShortCuts) {
    PlayStage(R"(
        ##############
        ###########  #
        ########### ##
        #O       So ##
        ##############)");
    const auto& ball = The(LightBallTemplate());
    // The ball goes 10 tiles right from {-8, 0} to {2, 0}, then 2 up and 1 right, which makes 13.
    // Following the extra dash down and up would add 4.
    for (const SDirection swipe : {Right, Up, Down, Up, Right}) Dash(swipe);
    // Three dashes up and down the same lane are one for the ball: 13 tiles in all, not 17.
    EXPECT_FALSE(DiesWithin(1));
    EXPECT_TRUE(RunUntil([&] { return CellOf(ball) == LevelCell{2, 2}; }, 0.6));
    EXPECT_TRUE(DiesWithin(0.2));
}

TEST_F(Hazards, ALightBallThatWaitsAtTheCheckpointIsSentBackByTheRevive) {
    PlayStage(R"(
        ###########X#
        ########### #
        ########### #
        ########### #
        ########### #
        #O       So #)");
    Dash(Right);
    Dash(Up);
    RunFor(2.1);
    // The hero's last dash ended below the spikes at {2, 5}, while the ball waits at the corner
    // where that dash began.
    EXPECT_THAT(CellsOf(LightBallTemplate()), ElementsAre(LevelCell{2, 0}));
    Revive();
    EXPECT_FALSE(DiesWithin(1));
}

TEST_F(Hazards, ALightBallEndsAtAWallAndItsTriggerDoesNotNeedIt) {
    PlayStage("O #S o #");
    Dash(Right);
    EXPECT_TRUE(RunUntil([] { return Placed(LightBallTemplate()).empty(); }, 1));

    PlayStage("O #S o #");
    // With the ball gone before the hero reaches the trigger, the trigger must still go off and
    // disappear.
    The(LightBallTemplate()).RemoveWithEffect(false);
    Dash(Right);
    EXPECT_THAT(Placed(LightBallTriggerTemplate()), IsEmpty());
}

}  // namespace
}  // namespace vorl
