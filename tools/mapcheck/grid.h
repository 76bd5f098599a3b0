#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/maps/stage_info.h"

namespace vorl {

/// A column and a row, row 0 at the bottom; or the step from one cell to another.
using Cell = glm::ivec2;

inline constexpr Cell kUp{0, 1};
inline constexpr Cell kDown{0, -1};
inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};
inline constexpr std::array kDirections{kUp, kLeft, kRight, kDown};

/// A rule that a map breaks, and where.
struct Breach {
    bool operator==(const Breach&) const = default;

    Cell cell;
    std::string what;
};

using Breaches = std::vector<Breach>;

/// As its kind's `TileBody` says.
bool IsSolid(LevelTileType tile);
bool IsPickup(LevelTileType tile);

inline bool Contains(const StageInfo& map, Cell cell) {
    return cell.x >= 0 && cell.x < map.width && cell.y >= 0 && cell.y < map.height;
}

inline int IndexOf(const StageInfo& map, Cell cell) {
    return cell.y * map.width + cell.x;
}

/// Empty outside the map.
inline LevelTileType TileAt(const StageInfo& map, Cell cell) {
    return Contains(map, cell) ? map.tiles[IndexOf(map, cell)] : LevelTileType::None;
}

/// Bottom row first.
template <class Predicate>
std::vector<Cell> FindCells(const StageInfo& map, Predicate matches) {
    std::vector<Cell> cells;
    for (int i = 0; i < std::ssize(map.tiles); ++i) {
        if (matches(map.tiles[i])) cells.emplace_back(i % map.width, i / map.width);
    }
    return cells;
}

std::vector<Cell> FindCells(const StageInfo& map, LevelTileType type);
/// The cells of one member of a numbered family, such as `PortalNumber` 3.
std::vector<Cell> FindCells(const StageInfo& map, int (*family)(LevelTileType), int number);

/// The open cells from `from`, itself left out, up to the next solid one or the map's edge.
std::vector<Cell> OpenLine(const StageInfo& map, Cell from, Cell direction);
/// The cells strictly between two of one row or column.
std::vector<Cell> CellsBetween(Cell from, Cell to);

bool Holds(const std::vector<Cell>& cells, Cell cell);

}  // namespace vorl
