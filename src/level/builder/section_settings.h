#pragma once

#include "data/maps/level_tile_type.h"

namespace vorl {

/// The wall style of the pipes bonus zone; any negative style means the same.
inline constexpr int kBonusWallStyle = -1;

/// A story stage or an arcade section, and how it is to be built.
struct SectionSettings {
    Tiles tiles;
    int wallsIndex = 0;
    /// Mirrored left to right.
    bool inverted = false;
    bool removeEnemies = false;
    int width = 0;
    int height = 0;
    bool bonusSection = false;
};

}  // namespace vorl
