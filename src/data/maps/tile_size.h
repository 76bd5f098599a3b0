#pragma once

namespace vorl {

/// The side of one map cell, in world units.
inline constexpr float kTileSize = 0.12f;

}  // namespace vorl
