/*
 * Plays whole arcade runs on simple sections whose heights are known, so that tests can foretell
 * where the hero will be. ClimbUntil steers by probing for walls, and the bonus zone helpers build
 * on it to enter and leave a zone. Random threats and pickups are switched down in the
 * constructor, and a test that wants one sets its remote value before PlayArcade. Tests of single
 * rules skip the climb and call the game controller directly.
 */
#include "engine/physics/physics.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/pickups/powerup_controller.h"
#include "level/tags.h"
#include "level/tiles/wall_controller.h"
#include "support/level_fixture.h"

namespace vorl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum SDirection;

// These rows are all 13 characters wide, so sections stack in line and the opening of kJoin is
// always in the middle column, x = 0.
constexpr const char* kJoin = "######.######\n";
constexpr const char* kShaft = "#           #\n";
constexpr const char* kLane = "####=   =####\n";
constexpr const char* kSolid = "#############\n";

std::string Rows(const char* row, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += row;
    return rows;
}

/// One bend, which begins with `firstTurn`.
std::string Bend(const std::string& firstTurn = "####..$######\n") {
    // Text runs from top to bottom but the hero climbs from the last row up: in through the
    // middle, two cells left, up, two cells right, and out through the middle. The bend is seven
    // rows high, and the landing rows expected below count on that.
    return Rows(kJoin, 3) + "####...######\n####.########\n" + firstTurn + kJoin;
}

/// An arcade of harmless one-wide corridors, which the hero follows without a map.
class ArcadeRunTest : public LevelTest {
protected:
    ArcadeRunTest() {
        using enum SectionType;
        const std::string exit = Rows(kJoin, 2) + "######Z######\n" + kJoin;
        // The open shaft is eight rows high, the exit four and the bend seven.
        Add(Begin, {Rows(kShaft, 8), exit, Bend()});
        for (const auto type :
             {Easy, Spikes, Bats, Cannons, Fishes, Platforms, Tramplins, Hard, Portals, Snake}) {
            // The same bend for each type, so the corridor does not depend on which type is drawn.
            Add(type, {Bend()});
        }
        Add(BonusEnter, {Rows(kSolid, 2) + "D......######\n" + kJoin});
        // The pipes have an exit one Z wide, and the wind run below has one three wide.
        // LeaveBonusZone is told that width as its number of bricks.
        Add(BonusPipes, {kJoin + ("       ######\n" + Rows(kSolid, 6)), exit, Bend()});
        Add(BonusRun, {Rows(kLane, 4) + "        =####\n" + Rows(kSolid, 3),
                       Rows(kSolid, 1) + Rows(kLane, 2) + "####=ZZZ=####\n" + Rows(kLane, 3),
                       Rows(kLane, 8), Rows(kLane, 8)});
        // Monkeys, snakes and powerups would make the runs unpredictable.
        for (const char* key : {"Monkey", "Snake", "Powerup"}) {
            remote[fmt::format("{}Cooldown", key)] = remote[fmt::format("{}CooldownVar", key)] =
                "0";
        }
    }

    static void Add(SectionType type, const std::vector<std::string>& grids) {
        for (const std::string& grid : grids) dm().AddSection(type, ParseMapGrid(grid).tiles);
    }

    /// Goes up where it can, else on along the corridor.
    bool ClimbUntil(const std::function<bool()>& goal) {
        // Gives up after 60 seconds and returns false. The goal is checked in each frame before
        // anything else, so no new swipe follows once it is reached. At most one swipe is raised
        // in a frame, and none while the hero flies or is carried by the wind run.
        return RunUntil(
            [&] {
                if (goal()) return true;
                if (!hero().Stopped() || hero().running()) return false;
                for (const SDirection way : {Up, Left, Right}) {
                    const bool walled = Physics::Raycast(hero().position(), ToVector(way),
                                                         kTileSize, Layers::kWallMask)
                                            .has_value();
                    // Never turns straight back. Left is tried before Right, so after a dash to
                    // the right under a ceiling the hero would otherwise swing between two walls
                    // for ever.
                    if (walled || ToVector(way) == -ToVector(last_)) continue;
                    GameController::OnSwipe.Raise(last_ = way);
                    break;
                }
                return false;
            },
            60);
    }

    void EnterBonusZone(const char* sectionCounts) {
        // Must be set before the run starts. "0 4" leads to the pipes and "5 0" to the wind run.
        remote["ZoneBonusesSectionsCount"] = sectionCounts;
        PlayArcade();
        gc().sections.bonusEntrance.due = true;
        ASSERT_TRUE(ClimbUntil([this] { return gc().BonusZoneActive() > 0; }));
        ASSERT_TRUE(RunUntil([this] { return !gc().zones.zoneChanged; }));
        // The zone may lie on either side of the climb, so only the distance from the middle is
        // checked, for the hero as well as the camera.
        EXPECT_NEAR(std::abs(heroCell().x), 127, 1);
        EXPECT_NEAR(std::abs(gc().camera.position().x), 127 * kTileSize, 0.02);
        EXPECT_FALSE(gc().lavaActive());
    }

    /// Leaves the zone, and expects that many bricks behind the hero.
    void LeaveBonusZone(int bricks) {
        ASSERT_TRUE(ClimbUntil([this] { return gc().BonusZoneActive() == 0; }));
        // Read as soon as the zone ends, while the row below the hero is the one it has just come
        // through.
        const int row = heroCell().y - 1;
        const int middle = LevelCell::Of(gc().camera.position()).x;
        // The width must be odd: 3 checks one cell to each side of the middle, and 1 checks the
        // middle alone.
        for (int x = middle - bricks / 2; x <= middle + bricks / 2; ++x) {
            EXPECT_THAT(CellsOf(WallTemplate(0)), Contains(LevelCell{x, row}));
        }
        EXPECT_TRUE(heroAlive());
        EXPECT_TRUE(gc().lavaActive());
        EXPECT_TRUE(gc().sections.bonusEntrance.cooldown.running());
    }

private:
    // Kept between calls, so a climb that is taken up again does not turn back either.
    SDirection last_ = None;
};

TEST_F(ArcadeRunTest, AZoneEndsInAFlightToANewLookAndAClosedFloorAtAnyFrameRate) {
    // Points in one run, arcade runs, dots.
    Saved::kMissionsInProgress.Set("6:0:0 1:0:0 2:0:0");
    // At 12 frames a second the hero covers five times as much in a frame as at 60, yet must land
    // on the same cell.
    for (const double fps : {60, 12}) {
        frameTime = 1 / fps;
        PlayArcade();
        EXPECT_EQ(gc().sections.mapSectionsCount(), 4);
        const Color firstColor = gc().activeColor();

        ASSERT_TRUE(ClimbUntil([this] { return gc().zones.zoneChanged; }));
        EXPECT_NEAR(heroCell().y, 10 * 7 + 1, 5);
        EXPECT_TRUE(gc().wind->activeSelf());
        ASSERT_TRUE(RunUntil([this] { return hero().Stopped(); }));

        // Ten bends, the exit, nineteen lengths of open shaft, and into the first bend.
        const int landing = 10 * 7 + 4 + 19 * 8 + 1;
        EXPECT_EQ(heroCell(), (LevelCell{0, landing}));
        // The shaft is open from -5 to 5, so bricks at both ends of row 220 show that the floor
        // behind the hero reaches from wall to wall.
        EXPECT_THAT(CellsOf(WallTemplate(0)),
                    testing::IsSupersetOf({LevelCell{-5, landing - 7}, LevelCell{5, landing - 7}}));
        EXPECT_THAT(Placed(WallTemplate(gc().zones.wallActiveIndex())), Not(IsEmpty()));
        EXPECT_NE(gc().zones.wallActiveIndex(), 0);
        EXPECT_NE(gc().activeColor(), firstColor);
        EXPECT_FALSE(gc().wind->activeSelf());
        EXPECT_EQ(dm().maxZone(), 2);
    }
    gc().SaveGameResults();
    EXPECT_EQ(dm().bestScore(), dm().currentScore());
    EXPECT_EQ(dm().MissionsInProgress()[0], fmt::format("6:0:{}", dm().currentScore()));
    // Both frame rates played a run, so the count of arcade runs is 2.
    EXPECT_EQ(dm().MissionsInProgress()[1], "1:0:2");
}

TEST_F(ArcadeRunTest, TheLavaGathersSpeedFromTheFirstDashUntilItsTop) {
    // Keeps the zone from ending while the speed is measured.
    remote["ZoneSectionsCountInit"] = "30";
    // From 0.19 a second it heads for 0.4275 over 30 s, and has 0.2126 after three seconds.
    for (const auto& [top, afterThreeSeconds] : {std::pair{"0.38", 0.2126f}, {"0.2", 0.2f}}) {
        remote["LavaSpeedMax"] = top;
        PlayArcade();
        RunFor(1);
        // A second without a dash has passed, and the speed is still the initial one.
        EXPECT_FLOAT_EQ(gc().lavaFlow.lavaSpeed(), 0.19f);
        int frames = 0;
        // The goal only counts frames. The climb itself is needed, because the first dash sets the
        // lava going and the hero must stay ahead of it.
        ASSERT_TRUE(ClimbUntil([&] { return ++frames > 3 * 60; }));
        EXPECT_TRUE(heroAlive());
        EXPECT_NEAR(gc().lavaFlow.lavaSpeed(), afterThreeSeconds, 0.002) << "top " << top;
    }
}

TEST_F(ArcadeRunTest, ThePipesLeadBackIntoTheClimb) {
    EnterBonusZone("0 4");
    EXPECT_THAT(Placed(BonusWallTemplate()), Not(IsEmpty()));
    LeaveBonusZone(1);
    EXPECT_TRUE(ClimbUntil([this] { return gc().zones.currentZone() == 1; }));
}

TEST_F(ArcadeRunTest, TheWindRunCarriesTheHeroToItsExit) {
    EnterBonusZone("5 0");
    // ClimbUntil raises no swipe while the hero is running, so from here the wind alone brings it
    // to the exit.
    EXPECT_TRUE(hero().running());
    EXPECT_TRUE(gc().eolo->activeSelf());
    LeaveBonusZone(3);
    EXPECT_FALSE(hero().running());
}

TEST_F(ArcadeRunTest, ADrawAvoidsTheRecordsUsedLast) {
    // Ten records of different heights, so the size alone tells which record was drawn.
    for (int length = 1; length <= 10; ++length) Add(SectionType::Tutorial, {Rows(kJoin, length)});
    PlayArcade();
    std::vector<std::size_t> drawn;
    for (int i = 0; i < 100; ++i) {
        // With ten records, 0.3 bars the last three from being drawn again.
        const std::size_t size =
            dm().SectionInfo(gc().sections.DrawSection(SectionType::Tutorial, 0, 0.3f)).size();
        EXPECT_THAT(drawn, Not(Contains(size)));
        drawn.insert(drawn.begin(), size);
        // Keeps the three latest sizes. On the first draw this pads with zeros, which match no
        // record.
        drawn.resize(3);
    }
    // With 10 as the second argument, as many as there are records, the draw falls back on a
    // section of type Begin.
    EXPECT_EQ(gc().sections.DrawSection(SectionType::Tutorial, 10, 0).sectionType(),
              SectionType::Begin);
}

TEST_F(ArcadeRunTest, OnePickupAtATimeIsSentIntoTheClimb) {
    remote["PowerupCooldown"] = "0.1";
    // With these chances at 0 the magnet is the pickup that comes.
    remote["PowerupAddictChance"] = remote["PowerupFreezeChance"] = "0";
    remote["PowerupScoreChance"] = "0";
    remote["ZoneSectionsCountInit"] = "30";
    PlayArcade();
    EXPECT_TRUE(ClimbUntil([this] {
        // Sits inside the goal, so it is checked in each frame of the climb and not just at the
        // end.
        EXPECT_LE(Placed(PowerupTemplate(Powerup::Magnet)).size(), 1U);
        return gc().IsPowerupActive(Powerup::Magnet);
    }));
}

TEST_F(ArcadeRunTest, MonkeysComeAtMostThreeAbreastAndFreezeCallsThemOff) {
    PlayArcade();
    // Seven are asked for, but only three come, within the nine cells from -4 to 4.
    gc().AddMonkeys(7, 0);
    const auto monkeys = CellsOf(MonkeyTemplate());
    ASSERT_EQ(monkeys.size(), 3U);
    EXPECT_GE(monkeys.front().x, -4);
    EXPECT_LE(monkeys.back().x, 4);
    EXPECT_GE(monkeys[1].x - monkeys[0].x, 3);

    gc().ActivatePowerup(Powerup::Freeze, true);
    RunFor(2);
    EXPECT_THAT(Placed(MonkeyTemplate()), IsEmpty());
}

TEST_F(ArcadeRunTest, TheFirstTwoZonesBringOneThreatEachAndLaterZonesAllThree) {
    for (const char* key : {"Monkey", "Platforms", "Snake"})
        remote[fmt::format("{}Cooldown", key)] = "5";
    std::array<int, 3> chosen{};
    // The choice is random, so it is repeated. If the three were equally likely, a given one would
    // be missed in all 20 attempts about three times in 10000.
    for (int attempt = 0; attempt < 20; ++attempt) {
        PlayArcade();
        const std::array armed{gc().monkeys.monkeyCooldown.running(),
                               gc().sections.platforms.cooldown.running(),
                               gc().snakes.snakeCooldown.running()};
        EXPECT_EQ(std::ranges::count(armed, true), 1);
        for (std::size_t i = 0; i < armed.size(); ++i) chosen.at(i) += armed.at(i);

        // After two changes the third zone has begun, where all three timers must run together.
        gc().ChangeZone();
        gc().ChangeZone();
        EXPECT_TRUE(gc().monkeys.monkeyCooldown.running());
        EXPECT_TRUE(gc().sections.platforms.cooldown.running());
        EXPECT_TRUE(gc().snakes.snakeCooldown.running());
    }
    EXPECT_THAT(chosen, testing::Each(testing::Gt(0)));
}

TEST_F(ArcadeRunTest, AZoneEnteredUnderFreezeShowsItsColoursWhenTheFreezeEnds) {
    PlayArcade();
    const Color firstColor = gc().activeColor();
    gc().ActivatePowerup(Powerup::Freeze, true);
    gc().ChangeZone();
    RunFor(0.5);
    EXPECT_EQ(gc().activeColor(), gc().freezeColor());

    // The zone was changed by a call and not by a flight, so no landing ends the change and the
    // test does it.
    gc().zones.zoneChanged = false;
    // Half a second of the freeze has already passed, so running for its full length surely
    // outlasts it.
    RunFor(dm().pwFreezeEffect());
    EXPECT_FALSE(gc().IsPowerupActive(Powerup::Freeze));
    EXPECT_EQ(gc().activeColor(), gc().palette.pairs().back().main);
    EXPECT_NE(gc().activeColor(), firstColor);
}

TEST_F(ArcadeRunTest, AReviveCallsTheSnakesOffAndRearmsTheirTimerOnlyIfOneWasOut) {
    remote["SnakeCooldown"] = "50";
    for (const bool snakeOut : {false, true}) {
        PlayStage("##__#_###\n_________\n____S____");
        if (snakeOut) gc().AddSnakes({*SnakeWaves::TraceLine(LevelCell{0, 2}.position(), {1, 0})});
        ASSERT_EQ(Placed(SnakeTemplate()).size(), snakeOut ? 1U : 0U);
        // Set to the opposite of what is expected, and the timer cleared below, so that only
        // SaveGame can bring about the state checked afterwards.
        gc().snakes.generateSnakesSections = true;
        gc().snakes.snakeCooldown = {};

        gc().SaveGame();
        EXPECT_THAT(Placed(SnakeTemplate()), IsEmpty());
        EXPECT_FALSE(gc().snakes.generateSnakesSections);
        EXPECT_EQ(gc().snakes.snakeCooldown.running(), snakeOut);
    }
}

TEST_F(ArcadeRunTest, ASnakeWaveIsTracedOnceTheHeroReachesItsSections) {
    remote["ZoneSectionsCountInit"] = "30";
    remote["SnakeCooldown"] = "50";
    PlayArcade();
    // Falls due almost at once, while the restarted timer takes 50 and brings no second wave
    // during the test.
    gc().snakes.snakeCooldown = {0.01f};
    // Read before the climb, so it marks the end of what is already built. The snakes must not
    // appear until the hero has come this far.
    const float top = gc().levelLoader().sectionOffset().y;
    ASSERT_TRUE(ClimbUntil([] { return !Placed(SnakeTemplate()).empty(); }));
    EXPECT_GE(hero().position().y, top);
    EXPECT_FALSE(gc().snakes.generateSnakesSections);
    EXPECT_TRUE(gc().snakes.snakeCooldown.running());
}

TEST_F(ArcadeRunTest, ASnakeLineRunsFromTheFirstOpeningToTheLast) {
    PlayStage("##__#_###\n_________\n____S____");
    const auto line = SnakeWaves::TraceLine(LevelCell{0, 2}.position(), {1, 0});
    ASSERT_TRUE(line);
    EXPECT_EQ(LevelCell::Of(line->firstBrick->position()), (LevelCell{-3, 2}));
    // The line starts at the last brick before the first opening, at x = -3. From there the cells
    // -2 to 1 are open, open, brick, open, and the bricks after the last opening are left out.
    EXPECT_THAT(line->gaps, ElementsAre(1, 1, 0, 1));
    // Row 1 has no brick at all, so there is no line to trace.
    EXPECT_FALSE(SnakeWaves::TraceLine(LevelCell{0, 1}.position(), {1, 0}));
}

}  // namespace
}  // namespace vorl
