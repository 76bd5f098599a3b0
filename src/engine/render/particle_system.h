#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/resources/sprite.h"

namespace vorl {

/// Short-lived specks that fly out of the object. They live in world space and are only a look.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws its own value from here.
    struct Range {
        float low = 0;
        float high = low;
    };

    /// Null is a plain square of one pixel.
    const Sprite* sprite = nullptr;
    /// Emitted by `Play`.
    int burst = 0;
    /// Emitted each second while playing.
    float rate = 0;
    /// Half the size of the box in which particles start.
    Vec2 area{0};
    /// Degrees, in the object's space.
    Range direction{0, 360};
    Range speed{0.5f, 1};
    Range lifetime{0.3f, 0.5f};
    Range scale{1, 1};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// The colour over a particle's life.
    Color startColor;
    Color endColor;

    void Play();
    /// Stops emitting; what is in the air flies on.
    void Stop();
    /// Stops, and removes every particle.
    void Clear();
    int particleCount() const;

    void Draw(DrawList& list) const override;
};

}  // namespace vorl
