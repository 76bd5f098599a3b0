/*
 * Emits, moves and draws short-lived particles. Each late frame first ages and moves the living
 * ones, then removes the expired, and emits new ones last, so that these start at age 0. `Play`
 * adds its burst at once, even when already playing.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

float Pick(ParticleSystem::Range range) {
    return Random::cosmetic().Range(range.low, range.high);
}

}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    Emit(burst);
}

void ParticleSystem::Clear() {
    Stop();
    particles_.clear();
    owed_ = 0;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (particles_.empty()) return;
    const Sprite& shown = sprite ? *sprite : *Resources::white();
    // The division is sound because `Emit` drops particles without a positive lifetime, and
    // `OnLateFrame` removes those whose age has reached it.
    for (const Particle& particle : particles_) {
        DrawSprite(list, shown, {.position = particle.position, .scale = Vec2(particle.scale)},
                   Lerp(startColor, endColor, particle.age / particle.lifetime));
    }
}

/// A pooled emitter must not bring its old particles along.
void ParticleSystem::OnDisable() {
    // The base class takes the renderer off the list of live ones, so it must be called.
    Renderer::OnDisable();
    particles_.clear();
}

void ParticleSystem::OnLateFrame() {
    const float elapsed = Time::delta();
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        // The clamp stops strong drag from reversing the motion: drag 10 over 0.2 seconds gives
        // -1, which becomes 0.
        particle.velocity = (particle.velocity + gravity * elapsed) * Clamp01(1 - drag * elapsed);
        particle.position += particle.velocity * elapsed;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    // Carries fractions over: at rate 10, a frame of 0.25 seconds owes 2.5, emits 2 and keeps 0.5,
    // so the next such frame emits 3.
    owed_ += rate * elapsed;
    const float due = std::floor(owed_);
    owed_ -= due;
    Emit(static_cast<int>(due));
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Pose& pose = object().worldPose();
        const Vec2 start{Pick({-area.x, area.x}), Pick({-area.y, area.y})};
        // Taking just the sign of the scale mirrors the heading of a flipped object without
        // letting its size change the speed.
        const Vec2 heading = Rotate({1, 0}, Pick(direction)) * glm::sign(pose.scale);
        const Particle particle{.position = pose.ToOuter(start),
                                .velocity = Rotate(heading, pose.angle) * Pick(speed),
                                .scale = Pick(scale) * startSizeMultiplier,
                                .lifetime = Pick(lifetime)};
        if (particle.lifetime > 0) particles_.push_back(particle);
    }
}

}  // namespace vorl
