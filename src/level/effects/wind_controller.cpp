/*
 * Emits streaks at a steady rate while a run exists and is not paused, and animates them until
 * they have faded out. The emitter hands its direction and speed to a streak as it spawns it. From
 * then on the streak moves by itself on fixed steps, with growing_ choosing between its two
 * phases.
 */
#include "level/effects/wind_controller.h"

#include "engine/core/random.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// Streaks start this far upwind of the column's centre at most: half a screen.
constexpr float kReach = 1.42f;

constexpr float kShortestStreak = 10;
constexpr float kLongestStreak = 20;
constexpr float kStretchSpeed = 80;
constexpr float kFullOpacity = 0.5f;
constexpr float kFadeInSpeed = 3;
constexpr float kFadeOutSpeed = 2;

}  // namespace

void WindController::OnFirstFrame() {
    timeout_ = 1 / generationRate;
}

void WindController::OnFrame() {
    const GameController* run = gc();
    if (!run || run->gamePaused()) return;
    // Adding the period instead of setting it keeps the rate over long frames. At 20 a second, a
    // frame of 0.12 s that starts with 0.05 left spawns two streaks and leaves 0.03.
    for (timeout_ -= Time::delta(); timeout_ < 0; timeout_ += 1 / generationRate) AddParticle();
}

void WindController::AddParticle() {
    const float x = Random::cosmetic().Range(-0.5f, 0.5f) * width;
    const float y = Random::cosmetic().Range(0.0f, directionY > 0 ? -kReach : kReach);
    Spawn<WindParticleController>(particleTemplate, object(), {x, y}, [this](auto& streak) {
        streak.directionY = directionY;
        streak.speed = speed;
    });
}

void WindParticleController::OnAwake() {
    sr_ = object().Get<SpriteRenderer>();
}

void WindParticleController::OnReset() {
    sr_->color = gc->wallColor().WithAlpha(0);
    growing_ = true;
    object().setLocalScale({1, 1});
    scaleMax_ = Random::cosmetic().Range(kShortestStreak, kLongestStreak);
}

void WindParticleController::OnFixedUpdate() {
    const float elapsed = Time::delta();
    Pose pose = object().localPose();
    pose.scale.y += elapsed * (growing_ ? kStretchSpeed : -kStretchSpeed);
    if (pose.scale.y >= scaleMax_) growing_ = false;
    pose.position.y += elapsed * speed * static_cast<float>(directionY);
    object().setLocalPose(pose);

    float& opacity = sr_->color.a;
    // A streak with a limit of 10 turns after about 0.11 s, near opacity 0.34; one with 20 takes
    // about 0.24 s and reaches the cap.
    opacity = std::clamp(opacity + elapsed * (growing_ ? kFadeInSpeed : -kFadeOutSpeed), 0.0f,
                         kFullOpacity);
    // The clamp ends the fade at exactly 0, so the equality can be met.
    if (!growing_ && opacity == 0) RemoveWithEffect(false);
}

Template WindTemplate() {
    return {"Wind", [](SceneObject& root) {
                root.Add<WindController>().particleTemplate = WindParticleTemplate();
            }};
}

Template WindParticleTemplate() {
    return {"WindEffect", [](SceneObject& root) {
                AddSprite(root, "effect/wind", SortingOrder::kDecoration);
                root.Add<WindParticleController>();
            }};
}

}  // namespace vorl
