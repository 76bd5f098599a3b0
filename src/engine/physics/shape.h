#pragma once

#include <optional>

#include "engine/core/math.h"

namespace vorl {

/// A box or a circle in the world.
struct Shape {
    Vec2 center{0};
    /// A circle's radius is `halfSize.x`.
    Vec2 halfSize{0};
    float angle = 0;
    bool round = false;

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// The distance along a unit direction to the shape; 0 from inside or on it.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const;
};

}  // namespace vorl
