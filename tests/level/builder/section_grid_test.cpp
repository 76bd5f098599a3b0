/*
 * Checks the work done on a section's tiles before objects exist: neighbour masks, coins and
 * pickups, and the parts claimed by rotors and platforms. Each test parses a small grid and calls
 * one SectionGrid method, which returns its findings or rewrites the tiles in place. Indexes run
 * left to right from the bottom row, so in a grid five wide index 7 is column 2 of the second row
 * from below.
 */
#include "level/builder/section_grid.h"

#include "data/maps/map_grid.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Tile = LevelTileType;

SectionGrid Grid(std::string_view text) {
    const StageInfo map = ParseMapGrid(text);
    return SectionGrid({.tiles = map.tiles, .width = map.width, .height = map.height});
}

using SectionGridTest = EngineTest;

TEST_F(SectionGridTest, MasksCloseTheSidesAndContinueOrOpenTheEnds) {
    const SectionGrid grid = Grid("#X_>#\n#%#_#\n##_##");
    EXPECT_THAT(grid.CalculateNeighboursForIndex(7, false), ElementsAre(1, 0, 1, 1, 0, 0, 1, 0, 0));
    // With false the bottom row is repeated below itself. With true the space below is open,
    // except under the outer columns, which stay closed: index 0 keeps its 1 straight below but
    // loses the one to the lower right.
    EXPECT_THAT(grid.CalculateNeighboursForIndex(0, false), ElementsAre(1, 1, 1, 1, 0, 1, 1, 1, 1));
    EXPECT_THAT(grid.CalculateNeighboursForIndex(0, true), ElementsAre(1, 1, 0, 1, 0, 1, 1, 1, 1));
    EXPECT_THAT(grid.CalculateNeighboursForIndex(1, true), ElementsAre(0, 0, 0, 1, 0, 0, 1, 1, 1));
    EXPECT_THAT(grid.CalculateNeighboursForIndex(14, true), ElementsAre(0, 1, 1, 0, 0, 1, 0, 1, 1));
    // A known row beyond the edge stands for itself.
    const SectionEdges below{.below = Grid("#_###").tiles};
    EXPECT_THAT(grid.CalculateNeighboursForIndex(1, true, below),
                ElementsAre(1, 0, 1, 1, 0, 0, 1, 1, 1));
    EXPECT_THAT(grid.CalculateNeighboursForIndex(1, false, below),
                ElementsAre(1, 0, 1, 1, 0, 0, 1, 1, 1));
}

TEST_F(SectionGridTest, TheCoinAddictIsSpentBeforeCoinsAreThinnedOut) {
    SectionGrid grid = Grid("$$..$");
    int toConvert = 3;
    Powerup waiting = Powerup::Undefined;
    grid.ProcessPointsAndCoins(0, toConvert, waiting);
    // The budget of three goes to the first three tiles, two of which were coins already. The
    // fourth stays a dot, and the last coin, met with nothing left to spend, becomes one.
    EXPECT_EQ(grid.tiles, Grid("$$$..").tiles);
    EXPECT_EQ(toConvert, 0);
}

TEST_F(SectionGridTest, AWaitingPickupNeedsACoinTile) {
    struct Case {
        const char* before;
        Powerup waiting;
        const char* after;
        Powerup left;
    };
    // Copied by value because the call writes to the waiting powerup. A Shield is used up as well,
    // but its coin tile turns into a dot and not into a pickup.
    for (Case test : {Case{"...", Powerup::Magnet, "...", Powerup::Magnet},
                      Case{".$.", Powerup::Magnet, ".U.", Powerup::Undefined},
                      Case{".$.", Powerup::Shield, "...", Powerup::Undefined}}) {
        SectionGrid grid = Grid(test.before);
        int toConvert = 0;
        grid.ProcessPointsAndCoins(0, toConvert, test.waiting);
        EXPECT_EQ(grid.tiles, Grid(test.after).tiles);
        EXPECT_EQ(test.waiting, test.left);
    }
}

TEST_F(SectionGridTest, ARotorTakesWhatIsJoinedToItButNoPopUpSpikes) {
    // From the rotor at index 2 the chain runs through the brick at 3 to the cannon at 7. The
    // spikes at 1 end it on the other side, so the walls at 0 and 4 stay out.
    EXPECT_THAT(Grid("#__>\n#x@#").CountRotorParts(2), UnorderedElementsAre(3, 7));
}

TEST_F(SectionGridTest, APlatformTakesEveryBrickInItsBox) {
    SectionGrid grid = Grid("A]_[[\nAA__[");
    const auto platforms = grid.CutPlatforms();
    ASSERT_EQ(platforms.size(), 2U);
    EXPECT_EQ(platforms[0].code, Tile::PlatformUp);
    EXPECT_THAT(platforms[0].bricks, ElementsAre(ElementsAre(1, 1), ElementsAre(1, 1)));
    // Index 3 is itself empty. The corner belongs to the box around the bricks, and the 0 below
    // marks that missing tile.
    EXPECT_EQ(platforms[1].corner, 3);
    EXPECT_THAT(platforms[1].bricks, ElementsAre(ElementsAre(0, 1), ElementsAre(1, 1)));
    EXPECT_THAT(grid.tiles, testing::Each(Tile::None));
}

}  // namespace
}  // namespace vorl
