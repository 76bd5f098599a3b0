/*
 * Leads a ball along the spots where the hero has landed. Removing the trigger wakes it with a
 * first spot, DoCheckpointChanged adds more, and fixed steps work through the list by
 * checkpointIndex_. Frame updates run the animation, the tint and the wait before moving. Spots
 * already reached stay in the list, so ResetPosition can replay the route from its start.
 */
#include "level/hazards/light_ball_controller.h"

#include "engine/physics/physics.h"
#include "level/effects/effect_templates.h"
#include "level/effects/level_sound.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// Seconds between waking and moving.
constexpr float kCooldown = 0.3f;
constexpr float kAcceleration = 1;
/// Two landings this near each other are the same spot.
constexpr float kSameSpot = 0.01f;
constexpr float kLookAhead = 5;
/// How much nearer than a tile it may come to a wall and live.
constexpr float kWallMargin = 0.03f;

}  // namespace

// Relies on OnReset for the index, speed and cooldown. The cooldown does not tick while the ball
// sleeps, so the wait begins here.
void LightBallController::ActivateWithFirstCheckPoint(Vec2 position) {
    checkpoints_ = {position};
    active_ = true;
    PlaySound(startAudio);
}

void LightBallController::AddNewCheckpoint(const SceneObject& hero) {
    if (!active_) return;
    const Vec2 spot = hero.position();
    // Searches backwards through the spots still ahead. With a route of four spots, index 1 and a
    // landing on the third, the list is cut to two and the push below makes it three. Spots behind
    // the index are not searched, so returning to one adds a new leg.
    for (std::size_t i = checkpoints_.size(); i > checkpointIndex_; --i) {
        const Vec2 apart = glm::abs(checkpoints_[i - 1] - spot);
        if (apart.x >= kSameSpot || apart.y >= kSameSpot) continue;
        checkpoints_.resize(i - 1);
        break;
    }
    checkpoints_.push_back(spot);
}

void LightBallController::ResetPosition() {
    if (!active_) return;
    // The burst appears at the ball's present position, so it must come before the move.
    AddDestroyEffect();
    StartOver();
    object().setLocalPosition(initPosition_);
    object().Snap();
}

void LightBallController::StoppedByTransform(const SceneObject& /*obstacle*/) {
    PlaySoundAt(stopAudio, object().position(), playerTransform->position());
    RemoveWithEffect(true);
}

void LightBallController::OnReset() {
    active_ = false;
    checkpoints_.clear();
    StartOver();
    // The ball must already stand on its tile at the reset, since ResetPosition brings it back
    // here.
    initPosition_ = object().localPosition();
    animation_.frames = spritesIdle;
    animation_.Restart(sr());
    sr().color = gc->wallColor();
    colorTimer_.Restart();
    ListenUntilRemoved(GameController::DoCheckpointChanged,
                       [this](const SceneObject& hero) { AddNewCheckpoint(hero); });
}

void LightBallController::OnUpdate() {
    if (colorTimer_.Tick()) sr().color = active_ ? gc->lavaColor() : gc->wallColor();
    if (!active_) return;
    if (!cooldown_.running()) {
        animation_.Loop(sr());
    } else if (cooldown_.Tick()) {
        // The ball sets off at half speed. With a top speed of 1 and an acceleration of 1 it needs
        // another 0.5 s to reach the top.
        speed_ = moveSpeed / 2;
        animation_.frames = spritesActive;
        animation_.Restart(sr());
    }
}

void LightBallController::OnFixedUpdate() {
    if (!active_) return;
    // A speed of 0 means the wait is not over; accelerating from it would move the ball too soon.
    if (speed_ > 0) speed_ = std::min(speed_ + kAcceleration * Time::delta(), moveSpeed);

    const auto hasTarget = [this] { return checkpointIndex_ < checkpoints_.size(); };
    // Passing over spots already reached saves spending a step on each.
    while (hasTarget() && Approximately(checkpoints_[checkpointIndex_], object().position()))
        ++checkpointIndex_;
    if (hasTarget()) MoveToward(checkpoints_[checkpointIndex_]);
}

void LightBallController::OnRemove(bool addEffect) {
    active_ = false;
    checkpoints_.clear();
    if (addEffect) AddDestroyEffect();
}

void LightBallController::StartOver() {
    checkpointIndex_ = 0;
    speed_ = 0;
    cooldown_.left = kCooldown;
}

void LightBallController::MoveToward(Vec2 target) {
    const Vec2 position = object().position();
    const float step = speed_ * Time::delta();
    // Landing exactly on the target prevents overshoot: a step of 0.02 with 0.015 to go ends on
    // the spot. The early return also keeps a zero vector from normalize.
    if (glm::distance(position, target) <= step) {
        object().setPosition(target);
        ++checkpointIndex_;
        return;
    }
    const Vec2 direction = glm::normalize(target - position);
    const auto hit = Physics::Raycast(position, direction, kLookAhead, Layers::kWallMask);
    object().setPosition(position + direction * step);
    // The ray merely names the nearest wall within kLookAhead; this second test, made after the
    // move, decides whether it stops the ball.
    if (hit && CollidedWithTransformAndDirection(hit->object(), direction, kWallMargin))
        StoppedByTransform(hit->object());
}

void LightBallTriggerController::OnRemove(bool addEffect) {
    auto* ball = lightBall ? lightBall->Find<LightBallController>() : nullptr;
    // The ball heads first for the trigger's own position. A trigger removed without an effect
    // wakes nothing.
    if (addEffect && ball && !ball->removed())
        ball->ActivateWithFirstCheckPoint(object().position());
    lightBall = nullptr;
}

Template LightBallTemplate() {
    return {"LightBall", [](SceneObject& root) {
                AddBody<CircleCollider>(root, Tags::kLightBall, HalfSize::kCreature);
                auto& ball = root.Add<LightBallController>();
                ball.spritesIdle =
                    AddAnimatedSprite(root, "hazard/light_ball", SortingOrder::kHazard);
                ball.spritesActive = Resources::GetFrames("hazard/light_ball_active");
                ball.startAudio = Resources::GetClip("light_ball_start");
                ball.stopAudio = Resources::GetClip("light_ball_stop");
                ball.destroyEffectTemplate = DestroyEffectTemplate();
            }};
}

Template LightBallTriggerTemplate() {
    return {"LightBallTrigger", [](SceneObject& root) {
                AddSprite(root, "hazard/light_ball_trigger", SortingOrder::kTile, Palette::kYellow);
                AddBody(root, Tags::kLightBallTrigger, HalfSize::kTile);
                root.Add<LightBallTriggerController>();
            }};
}

}  // namespace vorl
