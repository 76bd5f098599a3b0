#pragma once

#include <span>

#include "engine/core/math.h"

namespace vorl {

class Texture;

/// Sprite pixels, and canvas units, to one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// A part of a texture.
struct Sprite {
    /// The margins, in pixels, that keep their size when the sprite is drawn in nine slices.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    const Texture* texture = nullptr;
    /// In texture coordinates.
    Rect uv;
    /// In pixels.
    Vec2 size{0};
    /// As fractions of the size, from the lower left corner.
    Vec2 pivot{0.5f};
    Border border;
};

/// The frames of an animation, owned by `Resources`.
using Frames = std::span<const Sprite>;

}  // namespace vorl
