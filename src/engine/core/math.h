#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace vorl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Equal within one millionth of the larger magnitude.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      8 * std::numeric_limits<float>::denorm_min());
}
inline bool Approximately(Vec2 a, Vec2 b) {
    return SqrLength(a - b) < 1e-10f;
}

/// Into [0, 360). Within a thousandth of a quarter turn is that quarter turn, so turns never drift.
float NormalizeAngle(float degrees);

/// Into (-180, 180].
float SignedAngle(float degrees);

/// Anticlockwise; exact at quarter turns.
Vec2 Rotate(Vec2 v, float degrees);

/// An upright rectangle from its lower left corner; y grows upward.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 a, Vec2 b);

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Scale, then turn, then move. There is no shear: scales multiply axis by axis.
struct Pose {
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};

    bool mirrored() const { return scale.x * scale.y < 0; }

    Vec2 ToOuter(Vec2 point) const { return position + Rotate(point * scale, angle); }
    Vec2 ToInner(Vec2 point) const;
    Pose ToOuter(const Pose& inner) const;
    Pose ToInner(const Pose& outer) const;
};

}  // namespace vorl
