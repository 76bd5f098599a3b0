#pragma once

#include "framework/animation/tweener.h"
#include "framework/toolkit/base_sprite.h"
#include "framework/toolkit/meshes/quads.h"

namespace vorl {

/// The scale of the own toolkit sprite, which leaves the object's children as they are.
class TweenVexaSpriteScale : public Tweener {
public:
    Vec3 beginScale{0};
    Vec3 endScale{1};

protected:
    void TweenUpdateRuntime(float factor, bool /*isFinished*/) override {
        if (auto* sprite = object().Find<vexaBaseSprite>())
            sprite->setScale(glm::mix(beginScale, endScale, factor));
    }
};

/// The texture offset of the own `ColorQuad`, or else `GradientQuad`.
class TweenTextureOffset : public Tweener {
public:
    /// Sets the tween up from the present offset. Unlike the other starters it does not play it.
    static TweenTextureOffset& SetOffset(SceneObject& go, float duration, Vec2 offset) {
        auto& tween = InitGO<TweenTextureOffset>(go, duration);
        tween.beginOffset = tween.quad() ? tween.quad()->offset() : Vec2(0);
        tween.endOffset = offset;
        return tween;
    }

    Vec2 beginOffset{0};
    Vec2 endOffset{0};

protected:
    void TweenUpdateRuntime(float factor, bool /*isFinished*/) override {
        if (quad()) quad()->setOffset(glm::mix(beginOffset, endOffset, Clamp01(factor)));
    }

private:
    Quad* quad() const {
        Quad* colored = object().Find<ColorQuad>();
        return colored ? colored : object().Find<GradientQuad>();
    }
};

}  // namespace vorl
