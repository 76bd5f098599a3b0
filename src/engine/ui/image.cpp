/*
 * Turns an image's rectangle into textured quads. Draw works out the filled part once and hands it
 * to a Painter, which lays out the whole picture as tiles or as a grid of slices. Both layouts end
 * in Piece, which cuts each quad and its texture coordinates alike, so a partial fill hides the
 * rest without squeezing it.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"

namespace vorl {
namespace {

Rect FilledPart(Rect bounds, Image::FillFrom from, float amount) {
    const Vec2 missing = bounds.size() * (1 - Clamp01(amount));
    switch (from) {
        case Image::FillFrom::Right: bounds.x += missing.x; [[fallthrough]];
        // Right and Top also come through here after moving the origin: a width of 100 filled by
        // 0.25 from the right gets x + 75, then width 25.
        case Image::FillFrom::Left: bounds.width -= missing.x; break;
        case Image::FillFrom::Top: bounds.y += missing.y; [[fallthrough]];
        case Image::FillFrom::Bottom: bounds.height -= missing.y; break;
    }
    return bounds;
}

/// The lines that cut a span in three. Margins that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
    // Margins of 30 and 30 in a length of 40 become 20 each, with no middle. With no margins the
    // middle takes the whole length.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

/// Draws pieces of one sprite, cut to the part that is filled.
struct Painter {
    DrawList& list;
    const Sprite& sprite;
    Pose pose;
    Rect visible;
    Color color;

    void Piece(const Rect& piece, const Rect& uv) const {
        const Rect shown = piece.Intersection(visible);
        // This also keeps empty pieces, such as slices without a margin, from the division by
        // their size below.
        if (shown.width <= 0 || shown.height <= 0) return;
        const auto uvAt = [&](Vec2 p) {
            return uv.min() + (p - piece.min()) / piece.size() * uv.size();
        };
        list.AddQuad(sprite.texture, pose, shown,
                     Rect::FromCorners(uvAt(shown.min()), uvAt(shown.max())), color);
    }

    void Tiles(const Rect& bounds) const {
        // Rounded up to cover the remainder: 100 units of a 40 unit sprite take three columns, the
        // last cut to 20.
        const glm::ivec2 count = glm::ceil(bounds.size() / sprite.size);
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                const Vec2 corner = bounds.min() + sprite.size * Vec2(column, row);
                Piece(Rect::FromCorners(corner, corner + sprite.size), sprite.uv);
            }
        }
    }

    void Slices(const Rect& bounds) const {
        const Sprite::Border& border = sprite.border;
        const Vec2 texel = sprite.uv.size() / sprite.size;
        const auto x = Cuts(bounds.x, bounds.width, border.left, border.right);
        const auto y = Cuts(bounds.y, bounds.height, border.bottom, border.top);
        // Measured against the sprite, not the rectangle, so corners squeezed on screen still show
        // their whole picture.
        const auto u =
            Cuts(sprite.uv.x, sprite.uv.width, border.left * texel.x, border.right * texel.x);
        const auto v =
            Cuts(sprite.uv.y, sprite.uv.height, border.bottom * texel.y, border.top * texel.y);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Piece(Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                      Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]}));
            }
        }
    }
};

}  // namespace

void Image::FitRectToSprite() {
    if (sprite) object().rect().setSizeDelta(sprite->size);
}

void Image::Draw(DrawList& list) const {
    const Rect bounds = object().rect().localBounds();
    if (color.a <= 0 || bounds.width <= 0 || bounds.height <= 0) return;
    const Painter painter{list, sprite ? *sprite : *Resources::white(), object().worldPose(),
                          FilledPart(bounds, fillFrom, fillAmount), color};
    if (tiled && sprite) {
        painter.Tiles(bounds);
    } else {
        painter.Slices(bounds);
    }
}

}  // namespace vorl
