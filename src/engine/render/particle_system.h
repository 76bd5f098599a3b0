#pragma once

#include <vector>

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
    /// A factor on the scale of the particles that start from now on.
    float startSizeMultiplier = 1;
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// The colour over a particle's life.
    Color startColor;
    Color endColor;

    void Play();
    /// Stops emitting; what is in the air flies on.
    void Stop() { playing_ = false; }
    /// Stops, and removes every particle.
    void Clear();
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawList& list) const override;

protected:
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float scale = 1;
        float age = 0;
        float lifetime = 0;
    };

    void OnLateFrame() override;
    void Emit(int count);

    std::vector<Particle> particles_;
    /// The fraction of a particle that `rate` has yet to emit.
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace vorl
