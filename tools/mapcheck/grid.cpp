/*
 * Sorts tiles into solid ones and pickups, and gathers cells by tile or along straight lines.
 */
#include "mapcheck/grid.h"

#include <algorithm>

namespace vorl {

bool IsSolid(LevelTileType tile) {
    // Null for a tile without a kind, which then counts as neither solid nor pickup.
    const TileKind* kind = KindOf(tile);
    return kind && kind->body == TileBody::Solid;
}

bool IsPickup(LevelTileType tile) {
    const TileKind* kind = KindOf(tile);
    return kind && kind->body == TileBody::Pickup;
}

std::vector<Cell> FindCells(const StageInfo& map, LevelTileType type) {
    return FindCells(map, [type](LevelTileType tile) { return tile == type; });
}

std::vector<Cell> FindCells(const StageInfo& map, int (*family)(LevelTileType), int number) {
    return FindCells(map, [=](LevelTileType tile) { return family(tile) == number; });
}

std::vector<Cell> OpenLine(const StageInfo& map, Cell from, Cell direction) {
    std::vector<Cell> line;
    // `direction` must not be zero, or one open cell would be added without end.
    for (Cell cell = from + direction; Contains(map, cell) && !IsSolid(TileAt(map, cell));
         cell += direction) {
        line.push_back(cell);
    }
    return line;
}

std::vector<Cell> CellsBetween(Cell from, Cell to) {
    std::vector<Cell> cells;
    // A diagonal step could miss `to` and run on for ever, so cells out of line give nothing.
    if (from.x != to.x && from.y != to.y) return cells;
    // From (2, 5) to (5, 5) the step is (1, 0), which gives (3, 5) and (4, 5). Equal cells give an
    // empty list.
    const Cell step = glm::sign(to - from);
    for (Cell cell = from + step; cell != to; cell += step) cells.push_back(cell);
    return cells;
}

bool Holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace vorl
