/*
 * Turns small map grids into running levels and checks which objects the loader places, in which
 * cell and in what state. A grid reaches the loader either as the stage that starts a run or as a
 * section queued behind it, with settings such as mirroring. Building is spread over frames, so
 * the tests run frames or call FinishBuilding before they look. Objects are then found by recipe
 * and cell, with x growing to the right, y growing upwards and a stage's start tile at {0, 0}.
 */
#include "level/hazards/bat_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/pickups/ice_controller.h"
#include "level/pickups/powerup_controller.h"
#include "level/pickups/star_controller.h"
#include "level/tiles/close_brick_controller.h"
#include "level/tiles/exit_controller.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/rotor_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "level/tiles/tramplin_controller.h"
#include "support/level_fixture.h"

namespace vorl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LevelLoaderTest : public LevelTest {
protected:
    // Set in the constructor, before a test body starts a run. The tile code test expects a
    // CoinTemplate object for each code in its coin row.
    LevelLoaderTest() { remote["CoinChance"] = "1"; }

    /// Built with the run paused, so that everything stays where it was put.
    void BuildStage(std::string_view grid) {
        StartRun(dm().AddStage(ParseMapGrid(grid)));
        gc().SetPause(true);
        RunFrames();
        FinishBuilding();
    }

    // The map's tiles, width and height overwrite whatever the settings held, so callers fill in
    // only the style and the extra passes. Nothing is awaited here.
    void Queue(std::string_view grid, SectionSettings settings = {}) {
        const StageInfo map = ParseMapGrid(grid);
        settings.tiles = map.tiles;
        settings.width = map.width;
        settings.height = map.height;
        gc().levelLoader().AddTiles(settings);
    }

    // Matches by cell, not by exact position, and returns the first copy found. An empty cell
    // throws, which fails the test at once and leaves no null to read through.
    template <class T>
    static T& At(const Template& recipe, LevelCell cell) {
        for (const SceneObject* copy : Placed(recipe)) {
            if (LevelCell::Of(copy->position()) == cell) return copy->Get<T>();
        }
        throw std::runtime_error("no " + recipe.name + " there");
    }

    // A wall can be in place before it can be seen, and the renderer on its first child tells the
    // two states apart.
    static bool Shown(LevelCell brick) {
        return At<WallController>(WallTemplate(0), brick)
            .object()
            .child(0)
            .Get<Renderer>()
            .enabled();
    }
};

TEST_F(LevelLoaderTest, EveryTileCodePlacesItsObject) {
    // Codes 13, 14 and 15 appear in two rows because each places both a monkey trigger and a coin.
    const std::vector<std::pair<std::vector<int>, Template>> objects{
        {{2}, ExitTemplate()},
        {{3}, WallTemplate(0)},
        {{4}, StarTemplate()},
        {{6}, BonusDoorTemplate()},
        {{7}, IceTemplate()},
        {{8}, SpikesTemplate()},
        {{12}, CloseBrickTemplate()},
        {{13, 14, 15}, TriggerMonkeyTemplate()},
        {{19, 13, 14, 15, 82, 94, 106, 118, 130, 142}, CoinTemplate()},
        {{23, 35, 47, 59, 71, 83}, LightBallTriggerTemplate()},
        {{24, 36, 48, 60, 72, 84}, LightBallTemplate()},
        {{31}, DotTemplate()},
        {{43}, ZoneExitTemplate()},
        {{49, 50, 51, 52, 53, 54, 55, 61, 62, 63, 64, 65, 66, 67}, PortalTemplate()},
        {{56, 57, 68, 69}, TramplinTemplate()},
        {{73, 74, 85, 97}, CannonTemplate()},
        {{76, 77, 88, 89}, BatTemplate()},
        {{78, 79, 90, 91}, PlatformTemplate()},
        {{80, 81, 92, 93, 104, 105, 116, 117, 128, 129, 140, 141}, WallTemplate(0)},
        {{98}, MSpikesTemplate()},
        {{102}, FishTemplate()},
        {{109, 110}, RotorTemplate()},
        {{113, 115}, TeethTemplate()},
        {{114}, WheelsWallTemplate()},
        {{121}, TimerWallTemplate()},
        {{145}, PowerupTemplate(Powerup::CoinAddict)},
        {{146}, PowerupTemplate(Powerup::Freeze)},
        {{147}, PowerupTemplate(Powerup::Magnet)},
        {{148}, PowerupTemplate(Powerup::ScoreBooster)},
    };
    // One code a row, on alternate sides, so that no two touch.
    StageInfo stage(3, 255, Tiles(3 * 255), 0);
    // Mirrors the index formula in the loop below, so change both together. Code 97 is odd and
    // goes to index 97 * 3 + 2 = 293, column 2 of row 97, and is expected at {0, 96}. Code 110 is
    // even, goes to column 0 and is expected at {-2, 109}.
    const auto cellOf = [](int code) { return LevelCell{code % 2 * 2 - 2, code - 1}; };
    // Codes that the table leaves out are put on the map too, so the loader has to get through
    // them without failing.
    for (int code = 1; code < 255; ++code) {
        stage.tiles[code * 3 + code % 2 * 2] = static_cast<LevelTileType>(code);
    }
    StartRun(dm().AddStage(stage));
    gc().SetPause(true);
    RunFrames();
    FinishBuilding();

    for (const auto& [codes, recipe] : objects) {
        for (const int code : codes) EXPECT_THAT(CellsOf(recipe), Contains(cellOf(code))) << code;
    }
    // The ten codes of the coin row and the single dot code add up to 11.
    EXPECT_EQ(dm().stageDotsAll(), 11);
    EXPECT_EQ(At<CannonController>(CannonTemplate(), cellOf(97)).direction, Vec2(0, -1));
    EXPECT_EQ(At<TramplinController>(TramplinTemplate(), cellOf(69)).direction, Vec2(-1, 1));
    EXPECT_EQ(At<BatController>(BatTemplate(), cellOf(77)).moveDirection, Vec2(-1, 0));
    EXPECT_EQ(At<TriggerMonkey>(TriggerMonkeyTemplate(), cellOf(15)).monkeysCount, 3);
    EXPECT_EQ(At<RotorController>(RotorTemplate(), cellOf(110)).direction(), -1);
    EXPECT_EQ(At<PortalController>(PortalTemplate(), cellOf(51)).pairedPortal,
              &At<PortalController>(PortalTemplate(), cellOf(63)).object());
}

TEST_F(LevelLoaderTest, EnclosedWallsGetNoObject) {
    // The block covers columns 1 to 3 of rows 1 to 3. Of its nine walls only the middle one, {2,
    // 2}, has walls on all eight sides, which leaves eight objects.
    BuildStage("_____\n_###_\n_###_\n_###_\nS____");
    EXPECT_EQ(Placed(WallTemplate(0)).size(), 8U);
    EXPECT_THAT(CellsOf(WallTemplate(0)), Not(Contains(LevelCell{2, 2})));
}

TEST_F(LevelLoaderTest, ASnakeGetsItsLineFromTheMap) {
    BuildStage("_H;h__\n:__#_G\nS_g___");
    ASSERT_THAT(CellsOf(TriggerSnakeTemplate()), ElementsAre(LevelCell{2, 0}));
    const SnakeLine& line = At<TriggerSnake>(TriggerSnakeTemplate(), {2, 0}).snakeLine;
    EXPECT_EQ(LevelCell::Of(line.firstBrick->position()), (LevelCell{5, 1}));
    // Read from G at {5, 1} leftwards to the colon at {0, 1}: open, brick, open, open. In the top
    // row H and the semicolon touch, leaving no gap between them, and no trigger is placed for
    // that row.
    EXPECT_THAT(line.gaps, ElementsAre(1, 0, 1, 1));
    EXPECT_EQ(line.direction, Vec2(-1, 0));
    EXPECT_EQ(Placed(WallTemplate(0)).size(), 5U);
}

TEST_F(LevelLoaderTest, LonePartsStayInertAndASharedTileGoesToTheFirstRotor) {
    // This stage holds a complete pair of the portal that the next one has only once. The lone
    // portal must not be paired with one left over from here.
    BuildStage("1_1\nS__");
    BuildStage("@#&_1_O_p\nS________");
    // The brick at {1, 1} touches the rotors at {0, 1} and {2, 1}, but it can belong to only one
    // of them.
    EXPECT_EQ(At<WallController>(WallTemplate(0), {1, 1}).rc,
              &At<RotorController>(RotorTemplate(), {0, 1}));
    EXPECT_FALSE(At<PortalController>(PortalTemplate(), {4, 1}).pairedPortal);
    EXPECT_TRUE(At<GameSuperObject>(LightBallTemplate(), {6, 1}).removed());
    EXPECT_TRUE(At<GameSuperObject>(LightBallTriggerTemplate(), {8, 1}).removed());
}

TEST_F(LevelLoaderTest, SectionsStackAndAMovedOffsetSparesThoseAlreadyQueued) {
    BuildStage("S");
    Queue("*__\n___");
    // Lands on rows 3 and 4, above the start row and the two rows of the first section. Mirroring
    // three columns moves the star from column 0 to 2, giving {2, 4}. The cannon moves to {2, 3}
    // and, as enemies are removed, is left there as a plain wall, while the bat leaves nothing.
    Queue("*_)\n>__", {.inverted = true, .removeEnemies = true});
    RunFrames(5);
    gc().levelLoader().setSectionOffset(LevelCell{20, 0}.position());
    Queue("*");
    FinishBuilding();

    EXPECT_THAT(CellsOf(StarTemplate()),
                ElementsAre(LevelCell{0, 2}, LevelCell{2, 4}, LevelCell{20, 0}));
    EXPECT_THAT(CellsOf(WallTemplate(0)), ElementsAre(LevelCell{2, 3}));
    EXPECT_THAT(CellsOf(BatTemplate()), IsEmpty());
    // The one-row section placed at the new offset has moved it up by one row in turn.
    EXPECT_EQ(LevelCell::Of(gc().levelLoader().sectionOffset()), (LevelCell{20, 1}));
}

TEST_F(LevelLoaderTest, OnlyThePassesThatASectionNeedsTakeAFrame) {
    struct Case {
        bool story;
        SectionSettings settings;
        int frames;
    };
    // A plain arcade section takes five frames. Mirroring and enemy removal add one each, so both
    // together take seven, and a story stage takes one more than a plain arcade section.
    for (const auto& [story, settings, frames] :
         {Case{false, {}, 5}, Case{false, {.inverted = true}, 6},
          Case{false, {.removeEnemies = true}, 6},
          Case{false, {.inverted = true, .removeEnemies = true}, 7}, Case{true, {}, 6}}) {
        // The offset has to be read before queueing, because it is the cell where the star of the
        // next section will appear.
        story ? BuildStage("S") : PlayArcade();
        // The second begins in the frame in which the first is finished.
        const LevelCell star = LevelCell::Of(gc().levelLoader().sectionOffset());
        Queue("*");
        Queue("_", settings);
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(CellsOf(StarTemplate()), star); }));
        int taken = 0;
        for (; gc().levelLoader().building(); ++taken) RunFrames();
        EXPECT_EQ(taken, frames) << story << settings.inverted << settings.removeEnemies;
    }
}

TEST_F(LevelLoaderTest, AStageOfMoreWallsThanThePoolHoldsMakesThemOverSeveralFrames) {
    // A thousand walls, none touching another.
    std::string walls;
    for (int column = 0; column < 40; ++column) walls += "#_";
    std::string grid = "S" + std::string(79, '_');
    // Each of the 25 rows holds 40 walls, and the blank row in between keeps them from touching,
    // so none is dropped as enclosed.
    for (int row = 0; row < 25; ++row) grid += "\n" + walls + "\n" + std::string(80, '_');
    StartRun(dm().AddStage(ParseMapGrid(grid)));
    gc().SetPause(true);
    const std::string name = WallTemplate(0).name;
    // Counts free and placed walls together. Taking a wall from the pool leaves the sum unchanged,
    // so it grows only when a new one is made.
    const auto made = [&] {
        return LevelObjectPool::Instance()->FreeCount(name) + Placed(WallTemplate(0)).size();
    };
    std::size_t most = 0;
    ASSERT_TRUE(RunUntil([&] {
        const std::size_t before = made();
        RunFrames();
        most = std::max(most, made() - before);
        return !gc().levelLoader().building();
    }));
    EXPECT_EQ(Placed(WallTemplate(0)).size(), 1000U);
    EXPECT_LE(most, 100U);
}

TEST_F(LevelLoaderTest, WallsAtAJoinDrawTheSectionsOnEitherSideAsOneMass) {
    PlayArcade();
    const LevelCell start = LevelCell::Of(gc().levelLoader().sectionOffset());
    // A mask lists three rows of three from the bottom left to the top right, with the wall itself
    // at index 4 as 0. Rows are counted from the first section: the four queued sections cover
    // rows 0 to 3, 4 to 6, 7 to 9 and 10 to 12.
    const auto mask = [&](int column, int row) {
        return At<WallController>(WallTemplate(0), {start.x + column, start.y + row}).neighbours;
    };
    constexpr const char* kFloor = "######.######";
    const auto section = [](std::string_view top, std::string_view bottom) {
        return fmt::format("{}\n#...........#\n{}", top, bottom);
    };
    // Queued together, so that the first knows the second before it is built.
    Queue(kFloor + ("\n" + section(kFloor, kFloor)));
    Queue(section("#>####.######", kFloor));
    FinishBuilding();
    // The first of these lies on walls that were made without knowing it.
    Queue(section(kFloor, "#>####.######"), {.removeEnemies = true});
    Queue(section(kFloor, "#__###.######"), {.inverted = true});
    FinishBuilding();
    gc().levelLoader().setSectionOffset(LevelCell{40, 0}.position());
    Queue(section(kFloor, kFloor));
    FinishBuilding();

    // Solid on solid: a wall that shows nothing, but is there to be run into.
    EXPECT_THAT(mask(3, 3), ElementsAre(1, 1, 1, 1, 0, 1, 1, 1, 1));
    EXPECT_THAT(mask(3, 4), ElementsAre(1, 1, 1, 1, 0, 1, 0, 0, 0));
    // Column 6 is the gap in the floor, so the right-hand entries, indexes 2, 5 and 8, are 0.
    EXPECT_THAT(mask(5, 3), ElementsAre(1, 1, 0, 1, 0, 0, 1, 1, 0));
    // Under a cannon taken out, and over a cannon left in.
    EXPECT_THAT(mask(2, 6), ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1));
    // The cannon left in at {1, 6} does not count as solid, hence the 0 at index 1, although the
    // removed one in this cell has become a wall.
    EXPECT_THAT(mask(1, 7), ElementsAre(1, 0, 1, 1, 0, 1, 1, 0, 0));
    // Under a gap that the mirror has moved to the right.
    EXPECT_THAT(mask(10, 9), ElementsAre(0, 0, 0, 1, 0, 1, 1, 0, 0));
    EXPECT_THAT(mask(9, 10), ElementsAre(1, 1, 1, 1, 0, 0, 0, 0, 0));
    // Where nothing is known to lie beyond, the row is open.
    const WallController& alone = At<WallController>(WallTemplate(0), {43, 0});
    EXPECT_THAT(alone.neighbours, ElementsAre(0, 0, 0, 1, 0, 1, 0, 0, 0));
}

TEST_F(LevelLoaderTest, AHallLeadsAwayFromItsDoorInTheSectionsOwnStyle) {
    BuildStage("S");
    Queue("__D", {.wallsIndex = kBonusWallStyle, .inverted = true});
    FinishBuilding();
    const auto hall = CellsOf(BonusWallTemplate());
    // Columns -114 to -1 are 114 columns, with two walls to each. Mirroring puts the door in
    // column 0, so the hall runs to the left of it.
    ASSERT_EQ(hall.size(), 228U);
    EXPECT_EQ(hall.front(), (LevelCell{-114, 0}));
    EXPECT_EQ(hall.back(), (LevelCell{-1, 2}));
}

TEST_F(LevelLoaderTest, ExtraBricksAppearFromTheMiddleAndAreNotReusedHidden) {
    PlayStage("S");
    gc().levelLoader().AddExtraBricks(LevelCell{0, 3}.position(), 4, {});
    EXPECT_FALSE(Shown({1, 3}));
    // The four bricks fill columns 0 to 3, so the middle two show up together while the outer two
    // are still hidden.
    ASSERT_TRUE(RunUntil([] { return Shown({1, 3}); }));
    EXPECT_TRUE(Shown({2, 3}));
    EXPECT_FALSE(Shown({0, 3}) || Shown({3, 3}));

    // Four walls, as many as the bricks above, so a brick taken back while hidden would be noticed
    // here.
    PlayStage("#_#_#_#\nS______");
    for (const LevelCell wall : CellsOf(WallTemplate(0))) EXPECT_TRUE(Shown(wall)) << wall;
}

}  // namespace
}  // namespace vorl
