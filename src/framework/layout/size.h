/*
 * Holds a width and a height with arithmetic done on each side separately, plus a hash so that the
 * extent can be a key in unordered containers.
 */
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace vorl {

/// A 2D extent. It converts to and from a vector.
struct Size {
    static const Size zero;

    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size(Vec2 v) : width(v.x), height(v.y) {}
    constexpr operator Vec2() const { return {width, height}; }

    constexpr Size operator+(Size other) const {
        return {width + other.width, height + other.height};
    }
    constexpr Size operator-(Size other) const {
        return {width - other.width, height - other.height};
    }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    friend constexpr Size operator*(float factor, Size size) { return size * factor; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr Size operator-() const { return {-width, -height}; }
    constexpr bool operator==(const Size&) const = default;
};

// Defined out here because Size is still incomplete inside its own body.
inline constexpr Size Size::zero{};

}  // namespace vorl

template <>
struct std::hash<vorl::Size> {
    std::size_t operator()(vorl::Size size) const {
        // The multiplier gives the sides different roles, so 2 by 3 and 3 by 2 need not collide.
        // Equal sizes hash alike, 0 and -0 included.
        return hash<float>()(size.width) * 31 + hash<float>()(size.height);
    }
};
