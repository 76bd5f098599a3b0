/*
 * Works out one camera position per step and writes it to the camera and the background together.
 * A stage eases towards the hero on both axes. Arcade treats them apart: x holds to or slides
 * towards the centre line, while y follows the hero with a grip that grows after a landing, or
 * with a look-ahead during a run.
 */
#include "level/run/follow_camera.h"

#include "engine/render/sprite_renderer.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// The share of the gap that is closed in a second.
constexpr float kStageFollowRate = 10;
constexpr float kCentringRate = 20;
/// The share of the gap that is closed in the first step after a landing.
constexpr float kSoftestFollow = 0.15f;

constexpr float kSlideStartSpeed = 1;
constexpr float kSlideAcceleration = 10;
constexpr float kSlideTopSpeed = 20;

constexpr float kLongestLookAhead = 0.6f;
constexpr float kLookAheadGrowth = 1;
constexpr float kLookAheadDecay = 2;

constexpr float kLandingNudge = 0.01f;

}  // namespace

void FollowCamera::Start() {
    MoveTo({0, 0});
    gc().cTransform().Snap();
    gc().imageGameBg->object().Snap();
}

void FollowCamera::Step() {
    const Vec2 from = position();
    if (gc().arcade()) {
        MoveTo({NextShaftX(from.x), NextShaftY(from.y)});
    } else {
        // A step of 0.02 s closes a fifth of the gap. The clamp keeps a step longer than 0.1 s
        // from overshooting the hero.
        const float share = Clamp01(Time::delta() * kStageFollowRate);
        MoveTo(glm::mix(from, gc().playerController->position(), share));
    }
}

Vec2 FollowCamera::position() const {
    return gc().cTransform().localPosition();
}

void FollowCamera::ShakeGameWithDirection(Vec2 direction) {
    grip_ = 0;
    MoveTo(position() - kLandingNudge * direction);
}

void FollowCamera::SlideTo(float x) {
    sliding_ = true;
    slideSpeed_ = kSlideStartSpeed;
    lookAhead_ = 0;
    centreLine_ = x;
}

float FollowCamera::NextShaftX(float x) {
    const float dt = Time::delta();
    if (!sliding_) return glm::mix(x, centreLine_, Clamp01(dt * kCentringRate));

    slideSpeed_ = std::min(slideSpeed_ + dt * kSlideAcceleration, kSlideTopSpeed);
    const float stride = dt * slideSpeed_;
    // Once the rest of the way fits into one stride, the slide ends exactly on the line instead of
    // swinging past it.
    sliding_ = std::abs(centreLine_ - x) > stride;
    return sliding_ ? x + std::copysign(stride, centreLine_ - x) : centreLine_;
}

float FollowCamera::NextShaftY(float y) {
    const float dt = Time::delta();
    const PlayerController& hero = *gc().playerController;
    if (hero.runSpeed() > 0) {
        // The look-ahead takes 0.6 s to reach its limit and 0.3 s to fade once running stops,
        // provided the hero still has speed.
        const float change = hero.running() ? kLookAheadGrowth : -kLookAheadDecay;
        lookAhead_ = std::clamp(lookAhead_ + change * dt, 0.0f, kLongestLookAhead);
        return hero.position().y + lookAhead_;
    }
    grip_ = Clamp01(grip_ + dt);
    // Squaring the grip keeps the follow soft early on: after half a second the share is 0.15 +
    // 0.85 * 0.25, about 0.36, and after a full second it is 1.
    return glm::mix(y, hero.position().y, glm::mix(kSoftestFollow, 1.0f, grip_ * grip_));
}

void FollowCamera::MoveTo(Vec2 position) const {
    gc().cTransform().setLocalPosition(position);
    gc().imageGameBg->object().setLocalPosition(position);
}

}  // namespace vorl
