#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/maps/stage_info.h"

namespace vorl {

/// Maps as text: one character a cell, the top row first. Each tile's character is that of its form
/// in `TileKinds()`; docs/maps.md has the legend.
///
/// Before its rows a map may have the lines `title: TEXT`, `lava: SPEED` and `tile: CHARACTER
/// CODE`, which lends a character to any tile code. `//` starts a comment line and a blank line
/// ends a map. Indentation common to a map's rows is dropped.
struct MapGrid {
    std::string title;
    StageInfo map;
    /// The text's line that holds the top row, from 1.
    int firstLine = 0;
};

/// Every map of a text. Throws a `MapError` that starts with `name` and the line.
std::vector<MapGrid> ParseMapGrids(std::string_view text, std::string_view name);

/// The one map of a text.
StageInfo ParseMapGrid(std::string_view text);

/// The legend's character; a backtick for a code that has none.
char TileCharacter(LevelTileType tile);

}  // namespace vorl
