#pragma once

#include "engine/core/math.h"

namespace vorl {

/// The point of a rectangle that lies on its object's origin.
enum class SpriteAnchor {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight,
};

/// As `SpriteAnchor`, but counted from the top, as text is read.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// In fractions of the size, from the lower left corner; (0, 0) for a value that is no anchor.
inline Vec2 AnchorFraction(SpriteAnchor anchor) {
    if (anchor < SpriteAnchor::LowerLeft || anchor > SpriteAnchor::UpperRight) return {0, 0};
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2(column, row) / 2.0f;
}

/// A text anchor is read as the sprite anchor of the same number, upside down.
constexpr bool IsUpsideDown(TextAnchor text, SpriteAnchor sprite) {
    return static_cast<int>(text) == static_cast<int>(sprite);
}
static_assert(IsUpsideDown(TextAnchor::UpperLeft, SpriteAnchor::LowerLeft) &&
              IsUpsideDown(TextAnchor::UpperCenter, SpriteAnchor::LowerCenter) &&
              IsUpsideDown(TextAnchor::UpperRight, SpriteAnchor::LowerRight) &&
              IsUpsideDown(TextAnchor::MiddleLeft, SpriteAnchor::MiddleLeft) &&
              IsUpsideDown(TextAnchor::MiddleCenter, SpriteAnchor::MiddleCenter) &&
              IsUpsideDown(TextAnchor::MiddleRight, SpriteAnchor::MiddleRight) &&
              IsUpsideDown(TextAnchor::LowerLeft, SpriteAnchor::UpperLeft) &&
              IsUpsideDown(TextAnchor::LowerCenter, SpriteAnchor::UpperCenter) &&
              IsUpsideDown(TextAnchor::LowerRight, SpriteAnchor::UpperRight));

inline Vec2 AnchorFraction(TextAnchor anchor) {
    const Vec2 fromTop = AnchorFraction(static_cast<SpriteAnchor>(anchor));
    return {fromTop.x, 1 - fromTop.y};
}

}  // namespace vorl
