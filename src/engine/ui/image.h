#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace vorl {

/// A sprite stretched over the rectangle; one with a border is drawn in nine slices.
class Image : public Graphic {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    explicit Image(const Sprite* shown = nullptr, Color tint = kWhite) : sprite(shown) {
        color = tint;
    }

    /// Null is flat colour.
    const Sprite* sprite;
    /// The share of the picture that shows; the rest is cut off, not squeezed.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Repeats the sprite at its own size, from the lower left corner, instead of stretching it.
    bool tiled = false;

    void setAlpha(float alpha) { color.a = alpha; }
    /// Gives the rectangle the sprite's own size.
    void FitRectToSprite();

    void Draw(DrawList& list) const override;
};

}  // namespace vorl
