/*
 * Turns rotors by hand and checks that the walls, cannons, spikes and riders around them end on
 * the right tiles. PlayStill draws the map and has to come first; after it, Turn raises the
 * rotations and Fly sends the hero off. In the maps, @ turns clockwise and & the other way.
 */
#include "level/effects/effect_templates.h"
#include "level/hazards/cannon_controller.h"
#include "level/objects_fixture.h"
#include "level/tiles/rotor_controller.h"
#include "level/tiles/tramplin_controller.h"
#include "level/tiles/wall_controller.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class Rotor : public ObjectsTest {
protected:
    /// With the run's own clock held back, so that the test decides on every turn.
    void PlayStill(std::string_view grid) {
        PlayStage(grid);
        gc().setEnabled(false);
    }
    // One raise is a quarter turn, and the 0.15 s let it run before the next one is raised.
    void Turn(int times = 1) {
        for (int i = 0; i < times; ++i) {
            GameController::DoRotorRotation.Raise();
            RunFor(0.15);
        }
    }
    void Fly(SDirection direction) {
        hero().ProcessSwipe(direction);
        RunFor(0.4);
    }
};

TEST_F(Rotor, TurnsItsMembersAndWhereTheyPoint) {
    for (const auto& [grid, sense] : {std::pair{"S   L@#>", -1}, {"S   L&#>", 1}}) {
        PlayStill(grid);
        Turn();
        // The rotor is on (5, 0). With a sense of -1 the wall goes from (6, 0) down to (5, -1),
        // and the cannon, two tiles out, to (5, -2).
        EXPECT_THAT(CellsOf(WallTemplate(0)), ElementsAre(LevelCell{5, sense}));
        const auto& cannon = The<CannonController>(CannonTemplate());
        EXPECT_EQ(CellOf(cannon), (LevelCell{5, 2 * sense}));
        EXPECT_EQ(cannon.direction, Vec2(0, sense));
        EXPECT_EQ(Rotate({1, 0}, cannon.object().angle()), cannon.direction);
        EXPECT_EQ(The<TramplinController>(TramplinTemplate()).direction, Vec2(-sense, sense));
    }
}

TEST_F(Rotor, StaysOnTheGridWithItsRiderThroughHundredsOfTurns) {
    for (const char* grid : {"#S  ##@", "#S  ##&", "#S    &"}) {
        SCOPED_TRACE(grid);
        PlayStill(grid);
        LiftLevel();
        Fly(Right);
        const Vec2 landed = hero().position();
        Turn(2);
        EXPECT_EQ(hero().object().angle(), 270);
        EXPECT_EQ(hero().position(), gc().prevPlayerPosition().position());
        // 2 + 398 = 400 quarter turns make 100 full rounds, so rounding errors that add up from
        // turn to turn would show as a distance from the landing point.
        Turn(398);
        EXPECT_LT(glm::distance(hero().position(), landed), 1e-4f);
        EXPECT_EQ(hero().object().angle(), 90);
        Fly(Left);
        EXPECT_EQ(heroCell().x, 0);
    }
}

TEST_F(Rotor, SetsAHeroThatLandsInMidTurnDownOnTheGrid) {
    PlayStill("#S @#");
    GameController::DoRotorRotation.Raise();
    Fly(Right);
    // The hero lands on (1, 0), left of the rotor, when the turn has already begun, and still has
    // to end a full quarter on, above it at (2, 1).
    EXPECT_LT(glm::distance(hero().position(), LevelCell{2, 1}.position()), 1e-5f);
    EXPECT_EQ(hero().object().angle(), 0);
}

TEST_F(Rotor, HurtsWithSpikesThatSweepOverTheHeroButNotWithThoseATileAway) {
    PlayStill(R"(
        ___X_
        #S #@)");
    LiftLevel();
    Fly(Right);
    Turn(4);
    EXPECT_TRUE(heroAlive());

    PlayStill("S@X");
    Turn(2);
    EXPECT_FALSE(heroAlive());

    // With one more tile in between, the spike's arm of 1 passes (1, 0) and does not reach the
    // hero on (0, 0).
    for (const bool high : {false, true}) {
        PlayStill("S_@X");
        if (high) LiftLevel();
        Turn(4);
        EXPECT_TRUE(heroAlive());
    }
}

TEST_F(Rotor, BurstsTheHeroWhereTheSpikeThatSweepsOverItMeetsIt) {
    // Clockwise, the spike comes up from below the hero, at its arm's length from the rotor.
    PlayStill("S@X");
    const Vec2 pivot = The(RotorTemplate()).object().position();
    Turn(2);
    ASSERT_FALSE(heroAlive());
    const SceneObject* burst = gc().object().FindChild(PlayerDeathEffectTemplate().name);
    ASSERT_TRUE(burst);
    EXPECT_NEAR(glm::distance(burst->position(), pivot), kTileSize, 1e-4f);
    // The centre of the hero's tile is one tile from the pivot too, so only this check tells a
    // burst at the meeting point from one on his tile.
    EXPECT_LT(burst->position().y, hero().object().position().y - kTileSize / 2);
}

TEST_F(Rotor, SpikesThatSweepOverAShieldedHeroTakeOnlyTheShield) {
    // The spike is in reach for several steps of the turn, and then lies on the hero's tile.
    for (const char* grid : {"S@X", "X@S"}) {
        SCOPED_TRACE(grid);
        PlayStill(grid);
        Give(Powerup::Shield);
        Turn(2);
        EXPECT_TRUE(heroAlive());
        EXPECT_FALSE(hero().shielded());
    }
}

TEST_F(Rotor, LetsGoOfAMemberThatHasBeenLentAgain) {
    PlayStill("S  @#");
    The(WallTemplate(0)).RemoveWithEffect(false);
    Spawn(WallTemplate(0), *layer, LevelCell{8, 0}.position());
    // If the wall still counted as a member, this turn would move it off (8, 0).
    Turn();
    EXPECT_THAT(CellsOf(WallTemplate(0)), ElementsAre(LevelCell{8, 0}));
}

TEST_F(Rotor, CarriesAHeroThatAShieldHasBouncedBackOntoIt) {
    PlayStill("X  S @");
    Fly(Right);
    Give(Powerup::Shield);
    Fly(Left);
    ASSERT_EQ(heroCell(), (LevelCell{1, 0}));
    Turn();
    EXPECT_EQ(heroCell(), (LevelCell{2, 1}));
}

}  // namespace
}  // namespace vorl
