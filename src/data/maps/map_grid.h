#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/maps/stage_info.h"

namespace vorl {

/// Maps as text: one character a cell, the top row first (see docs/maps.md).
///
///     blank or _  empty     #  wall           %  wall without a brick    =  bonus wall
///     S  start              E  exit           Z  zone exit               D  bonus door
///     .  dot                $  coin           *  star                    i  ice
///     X  spikes             x  pop-up spikes  f  fish
///     c  close brick        t  timer wall     @ &  rotor, clockwise and anticlockwise
///     > < ^ v  cannon firing right, left, up, down
///     ) ( n u  bat setting off right, left, up, down
///     ] [ A V  platform setting off right, left, up, down
///     F 7 L J  tramplin, shaped like the bend that it makes
///     } {      teeth of the right and of the left wall
///     1 2 3 4 5 6 0       portal pairs 1 to 7
///     m M W               trigger for one, two, three monkeys
///     Oo Pp Qq            light ball and its trigger, 1 to 3
///     G:g H;h K,k R|r Y-y B?b   snake entrance, exit and trigger, 1 to 6
///     + ~ U !             coin addict, freeze, magnet, score booster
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
