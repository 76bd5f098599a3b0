#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/resources/sprite.h"

namespace vorl {

/// Adds a sprite at its size in the world, with its pivot at the pose.
void DrawSprite(DrawList& list, const Sprite& sprite, const Pose& pose, Color color);

/// One sprite, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* shown = nullptr, int order = 0) : sprite(shown) {
        sortingOrder = order;
    }

    /// Null draws nothing.
    const Sprite* sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawList& list) const override;
    bool MayShowIn(const Rect& area) const override;
};

}  // namespace vorl
