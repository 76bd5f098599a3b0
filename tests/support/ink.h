/*
 * Walks the texels of an image's sprite and gives the canvas point of each one that is not fully
 * transparent. One share of the sprite's size serves both to look up the texel and to place the
 * point in the object's bounds.
 */
#pragma once

#include <vector>

#include "engine/resources/texture.h"
#include "engine/ui/image.h"

namespace vorl {

/// The canvas points at the centres of an image's inked pixels, as it lies now.
inline std::vector<Vec2> InkOf(const Image& image) {
    const Sprite& sprite = *image.sprite;
    const Texture& texture = *sprite.texture;
    const Rect bounds = image.object().rect().localBounds();
    const Pose& pose = image.object().worldPose();
    std::vector<Vec2> ink;
    for (int row = 0; row < static_cast<int>(sprite.size.y); ++row) {
        for (int column = 0; column < static_cast<int>(sprite.size.x); ++column) {
            // The half aims at the texel's centre: column 0 of 20 gives 0.025, not 0.
            const Vec2 share = (Vec2(column, row) + 0.5f) / sprite.size;
            const Vec2 uv = sprite.uv.min() + share * sprite.uv.size();
            // uv grows upward and texture rows count downward: with a uv of 0.025 in a texture 20
            // high, the row is 19.
            const Pixel pixel = texture.pixel(static_cast<int>(uv.x * texture.width()),
                                              static_cast<int>((1 - uv.y) * texture.height()));
            if (pixel.a > 0) ink.push_back(pose.ToOuter(bounds.min() + share * bounds.size()));
        }
    }
    return ink;
}

}  // namespace vorl
