#pragma once

#include "engine/core/math.h"

namespace vorl {

/// A 2D extent. It converts to and from a vector.
struct Size {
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
    constexpr bool operator==(const Size&) const = default;
};

}  // namespace vorl
