#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vorl {

enum class SDirection : std::uint8_t { None, Up, Left, Right, Down };

/// A unit vector along an axis, y up; zero for `None`.
inline Vec2 ToVector(SDirection direction) {
    switch (direction) {
        case SDirection::Up: return {0, 1};
        case SDirection::Left: return {-1, 0};
        case SDirection::Right: return {1, 0};
        case SDirection::Down: return {0, -1};
        case SDirection::None: break;
    }
    return {0, 0};
}

}  // namespace vorl
