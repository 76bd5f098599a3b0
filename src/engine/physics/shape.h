#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace vorl {

/// A box, a circle or an outline in the world.
struct Shape {
    Vec2 center{0};
    /// A circle's radius is `halfSize.x`.
    Vec2 halfSize{0};
    float angle = 0;
    bool round = false;
    /// In the world. With one, the fields above are the upright box around it.
    std::optional<Outline> outline;

    static Shape Of(Outline lines, const Pose& pose);

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// The distance along a unit direction to the shape; 0 from inside or on it.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const;
};

}  // namespace vorl
