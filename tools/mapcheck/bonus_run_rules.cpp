/*
 * Checks the sections of the bonus run, where the index of a section decides its layout. The first
 * has a door at the side, the second ends in a row of zone exits with a dash puzzle above, and the
 * rest are plain lane. Rules on teeth, allowed tiles and coins follow for all of them. Breaches
 * are collected rather than thrown, so one pass can report many.
 */
#include <algorithm>

#include "mapcheck/rules.h"
#include "mapcheck/section_role.h"

namespace vorl {
namespace {

using enum LevelTileType;

// Values of the section index. Sections from kCalm on are lane from bottom to top, and teeth are
// allowed only after kCalm, from index 3.
enum Record { kFirst, kLast, kCalm };

constexpr std::string_view kLaneRow = "#####...#####";
constexpr std::string_view kDoorRow = "........#####";
constexpr int kDoorHeight = 3;
constexpr int kLaneLeft = 5;
constexpr int kLaneRight = 7;
/// Rows from a bite on one side to the next on the other. Any middle may follow any other, mirrored
/// or not, so half of it is kept clear at each end.
constexpr int kTeethGap = 4;
/// A revive sets the hero down in the teeth that caught it, clears the rows next to them and runs
/// on. Further teeth on that side must leave the player this many rows to react.
constexpr int kReviveRunUp = 8;

// Checks fromRow up to, but not including, toRow.
void CheckLane(const StageInfo& map, int fromRow, int toRow, Breaches& breaches) {
    for (int row = fromRow; row < toRow; ++row)
        CheckRow(map, row, kLaneRow, "the lane is columns 5 to 7, between walls", breaches);
}

// Rows 1 and 2, between the closed bottom and the door row, are not held to a pattern here.
void CheckFirst(const StageInfo& map, Breaches& breaches) {
    CheckRow(map, 0, kClosedRow, "the bottom must be closed", breaches);
    CheckRow(map, kDoorHeight, kDoorRow, "row 3 is open from column 0 to 7", breaches);
    CheckLane(map, kDoorHeight + 1, map.height, breaches);
}

void CheckLast(const StageInfo& map, Breaches& breaches) {
    const std::vector<Cell> exits = FindCells(map, ZoneExit);
    if (exits.size() != kLaneRight - kLaneLeft + 1 || exits.front().y != exits.back().y) {
        breaches.push_back({{0, 0}, "the run ends with three zone exits in one row"});
        // The checks below need a valid exit row, so nothing more is said about this map.
        return;
    }
    const int row = exits.front().y;
    // Covers the rows up to the one just above the exits.
    CheckLane(map, 0, row + 2, breaches);
    CheckRow(map, map.height - 1, kJoinRow, "a bad join at the top", breaches);

    // With the exits bricked up, a hero above them cannot drop back into the lane. Each search
    // starts inside one of these bricks and flies up; the start cell itself is not tested for
    // being solid.
    StageInfo bricked = map;
    for (const Cell exit : exits) bricked.tiles[IndexOf(map, exit)] = Wall;
    const DashModel model(bricked);
    for (const Cell exit : exits) {
        const DashGraph graph(model, exit, kUp);
        // Node 0 is the exit that the hero comes from.
        if (!graph.CanFinish()[0]) breaches.push_back({exit, "the top is out of reach from here"});
        CheckMoves(graph, bricked, breaches);
    }
}

void CheckTeeth(const StageInfo& map, Breaches& breaches) {
    const std::vector<Cell> teeth = FindCells(map, IsTileTeeth);
    for (const Cell cell : teeth) {
        if (cell.x != (TileAt(map, cell) == BonusTeethRight ? kLaneRight : kLaneLeft)) {
            breaches.push_back({cell, "these teeth are not at their wall"});
        }
        const auto opposite = [&](Cell other) {
            // Bites on opposite sides at rows 10 and 13 are too close; 10 and 14 are just far
            // enough.
            return other.x != cell.x && std::abs(other.y - cell.y) < kTeethGap;
        };
        // Half the gap is 2 rows, so in a map of 20 rows the teeth must lie in rows 2 to 17.
        const bool atAnEnd = std::min(cell.y, map.height - 1 - cell.y) < kTeethGap / 2;
        if (atAnEnd || std::ranges::any_of(teeth, opposite))
            breaches.push_back({cell, "too few rows to dodge these teeth"});
        const auto bitesTheRevived = [&](Cell other) {
            // For teeth in row 10, more on the same side are a breach in rows 12 to 17. Row 11 is
            // cleared by the revive, and row 18 leaves the full run-up.
            return other.x == cell.x && other.y > cell.y + 1 && other.y < cell.y + kReviveRunUp;
        };
        if (std::ranges::any_of(teeth, bitesTheRevived))
            breaches.push_back({cell, "a hero revived here runs straight into more teeth"});
    }
}

}  // namespace

Breaches CheckBonusRun(const StageInfo& map, int index) {
    Breaches breaches;
    if (index == kFirst) CheckFirst(map, breaches);
    if (index == kLast) CheckLast(map, breaches);
    if (index >= kCalm) CheckLane(map, 0, map.height, breaches);
    CheckTeeth(map, breaches);

    const auto outOfPlace = [index](LevelTileType tile) {
        if (IsTileTeeth(tile)) return index <= kCalm;
        if (tile == ZoneExit) return index != kLast;
        return tile != None && tile != Wall && tile != BonusWall && !IsPickup(tile);
    };
    for (const Cell cell : FindCells(map, outOfPlace))
        breaches.push_back({cell, "this tile has no place here"});
    // Missing coins have no cell of their own, so the breach points at the corner.
    if (FindCells(map, Coin).empty()) breaches.push_back({{0, 0}, "the wind run needs coins"});
    return breaches;
}

}  // namespace vorl
