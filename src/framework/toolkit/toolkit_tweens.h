#pragma once

#include "framework/animation/tweener.h"
#include "framework/toolkit/base_sprite.h"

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

}  // namespace vorl
