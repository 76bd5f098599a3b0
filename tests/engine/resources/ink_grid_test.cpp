#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/ink_grid.h"

namespace vorl {
namespace {

/// A grid from rows of '#' for ink and '.' for clear, top row first.
InkGrid Grid(const std::vector<std::string>& rows) {
    InkGrid ink(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                ink.Set(x, y);
        }
    }
    return ink;
}

std::vector<std::string> Rows(const InkGrid& ink) {
    std::vector<std::string> rows;
    for (int y = 0; y < ink.height(); ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < ink.width(); ++x) row += ink(x, y) ? '#' : '.';
    }
    return rows;
}

TEST(InkGridTest, ASimplePointChangesNoComponents) {
    // Whether inking the middle of each neighbourhood is simple.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool simple;
    };
    for (const Case& c : {
             Case{"the end of a stroke", {"...", "#..", "..."}, true},
             Case{"the inside of a corner", {"##.", "#..", "..."}, true},
             Case{"a lone corner", {"..#", "...", "..."}, true},
             Case{"a speck", {"...", "...", "..."}, false},
             Case{"two strokes joined", {"...", "#.#", "..."}, false},
             Case{"two corners joined", {"#..", "...", "..#"}, false},
             Case{"a hole filled", {".#.", "#.#", ".#."}, false},
             Case{"the foot of a slit", {"#.#", "#.#", "###"}, true},
             Case{"two sides that touch at their corner", {".#.", "#..", "..."}, true},
         }) {
        SCOPED_TRACE(c.name);
        const InkGrid ink = Grid(c.rows);
        EXPECT_EQ(IsSimplePoint(ink, 1, 1), c.simple);
        // Here, in a larger picture, inking it changes the components just where it is not simple.
        InkGrid inked = ink.Resized(5, 5);
        inked.Set(1, 1);
        EXPECT_EQ(CountComponents(inked) == CountComponents(ink.Resized(5, 5)), c.simple);
    }
    // Beyond the edges is clear.
    EXPECT_TRUE(IsSimplePoint(Grid({"#.", ".."}), 0, 1));
    EXPECT_FALSE(IsSimplePoint(Grid({"#.#", "..."}), 1, 0));
}

TEST(InkGridTest, InkIsEightConnectedAndClearFourConnected) {
    // A diagonal stroke, whose pixels touch only at corners, is one component; a ring holds a hole
    // of two pixels; a lone speck is one pixel.
    const InkGrid ink = Grid({
        "#.........",
        ".#...####.",
        "..#..#..#.",
        "...#.####.",
        "#.........",
    });
    EXPECT_EQ(CountComponents(ink), std::pair(3, 2));
    EXPECT_EQ(CountComponents(ink, 2), std::pair(2, 2));
    EXPECT_EQ(CountComponents(ink, 3), std::pair(2, 1));

    // The clear below the diagonal reaches the edge, so it is no hole.
    const std::vector<GridPixels> holes = FindHoles(ink, 1);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes.front().size(), 2u);
    EXPECT_TRUE(FindHoles(ink, 3).empty());
    // Clear that touches the rest only at corners is a hole of its own.
    const InkGrid diamond = Grid({".#.", "#.#", ".#."});
    EXPECT_EQ(CountComponents(diamond), std::pair(1, 2));
    EXPECT_EQ(FindHoles(diamond, 1).size(), 1u);
}

TEST(InkGridTest, DilationGrowsInkBySquares) {
    EXPECT_EQ(Rows(Dilated(Grid({"#..", "..#"}), 1)), (std::vector<std::string>{
                                                          "###..",
                                                          "#####",
                                                          "#####",
                                                          "..###",
                                                      }));
    EXPECT_EQ(Rows(Dilated(Grid({"#."}), 0)), (std::vector<std::string>{"#."}));
}

TEST(InkGridTest, DistancePropagationFindsTheNearestInk) {
    // A bent stroke, a slanting one, a ring and a speck, with clear round them on every side.
    const InkGrid ink = Grid({
        "....................",
        ".#..........####....",
        ".#.........#....#...",
        ".#####.....#....#...",
        "............####....",
        "......#.............",
        "........#.........#.",
        "..........#.........",
        "............#.......",
        "....................",
    });
    const std::vector<Vec2> nearest = NearestInk(ink);
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            const Vec2 here(x, y);
            float nearestByTrying = 1e9f;
            for (int inkY = 0; inkY < ink.height(); ++inkY) {
                for (int inkX = 0; inkX < ink.width(); ++inkX) {
                    if (ink(inkX, inkY))
                        nearestByTrying =
                            std::min(nearestByTrying, glm::length(here - Vec2(inkX, inkY)));
                }
            }
            const Vec2 found = nearest[static_cast<std::size_t>(y * ink.width() + x)];
            EXPECT_TRUE(ink(static_cast<int>(found.x), static_cast<int>(found.y)))
                << x << ", " << y;
            EXPECT_EQ(glm::length(here - found), nearestByTrying) << x << ", " << y;
        }
    }
    // With no ink, nothing is near.
    EXPECT_GT(glm::length(NearestInk(Grid({".."})).front()), 1e6f);
}

TEST(InkGridTest, NonZeroWindingFillsWhereContoursWindRoundAPixelCentre) {
    // An outer square of 4 pixels from the pen at 1, 1, an inner one wound the same way, which
    // adds to it, and a third wound the other way, which cuts a hole of one pixel.
    const std::vector<Vec2> points{{1, 1},       {5, 1},       {5, 5},       {1, 5},
                                   {3.2f, 3.2f}, {4.8f, 3.2f}, {4.8f, 4.8f}, {3.2f, 4.8f},
                                   {2, 2},       {2, 3},       {3, 3},       {3, 2}};
    const std::vector<std::uint32_t> ends{4, 8, 12};
    EXPECT_EQ(Rows(FillNonZero(points, ends, 1, 1, 4, 4)), (std::vector<std::string>{
                                                               "####",
                                                               "####",
                                                               "#.##",
                                                               "####",
                                                           }));
    // A pixel whose centre lies on the left edge is ink; the grid may begin left of the ink.
    const std::vector<Vec2> bar{{0.5f, 0}, {2.4f, 0}, {2.4f, 1}, {0.5f, 1}};
    const std::vector<std::uint32_t> barEnd{4};
    EXPECT_EQ(Rows(FillNonZero(bar, barEnd, -1, 0, 4, 1)), (std::vector<std::string>{".##."}));
}

}  // namespace
}  // namespace vorl
