#pragma once

#include <cstdint>
#include <utility>

#include "data/maps/level_tile_type.h"

namespace vorl {

/// A whole map. Column 0 is the left one, row 0 the bottom one.
struct StageInfo {
    StageInfo() = default;
    StageInfo(int w, int h, Tiles t, std::uint8_t ls)
        : width(w), height(h), tiles(std::move(t)), lavaSpeed(ls) {}

    LevelTileType at(int column, int row) const { return tiles.at(row * width + column); }

    bool operator==(const StageInfo&) const = default;

    int width = 0;
    int height = 0;
    Tiles tiles;
    /// In `kLavaSpeedUnit`s; 0 for a stage without lava.
    std::uint8_t lavaSpeed = 0;
    /// What one step of `lavaSpeed` is, in world units a second.
    static constexpr float kLavaSpeedUnit = 0.01f;
};

}  // namespace vorl
