/*
 * Supplies the flight, facing, tint and burst that hazards share. FollowFreeze stores the state of
 * Freeze, and the colours and bursts answer from that stored value until the next call.
 */
#include "level/hazards/hazard.h"

#include "engine/physics/physics.h"
#include "level/effects/spawn_effect.h"
#include "level/run/game_controller.h"
#include "level/tags.h"
#include "level/tiles/timer_wall_controller.h"

namespace vorl {

void Hazard::OnAwake() {
    sr_ = object().Get<SpriteRenderer>();
}

bool Hazard::FollowFreeze() {
    const bool now = gc->IsPowerupActive(Powerup::Freeze);
    // The change is reported once: a second call with the same state returns false, so the caller
    // must act on the first result.
    return std::exchange(frozen_, now) != now;
}

Color Hazard::HazardColor() const {
    return frozen_ ? gc->freezeColor() : gc->greenColor();
}

void Hazard::AddBurst(SceneObject& parent, Vec2 position) const {
    SpawnEffect(destroyEffectTemplate, parent, {parent.worldPose().ToInner(position)},
                HazardColor(), frozen_ ? gc->freezeColor() : gc->activeColor());
}

void Hazard::Face(Vec2 direction) {
    const bool vertical = direction.x == 0;
    // Left is drawn by mirroring, up by a turn of 90 degrees, and down by both: (0, -1) gives
    // angle 90 and x scale -1.
    object().setLocalPose({.position = object().localPosition(),
                           .angle = vertical ? 90.0f : 0.0f,
                           .scale = {vertical ? direction.y : direction.x, 1}});
}

SceneObject* Hazard::FlyUnlessBlocked(Vec2 direction, float speed) {
    const float step = speed * Time::delta();
    const Vec2 position = object().position();
    // The ray starts half a tile ahead, at the leading edge, and covers just this step.
    const auto hit = Physics::Raycast(position + direction * (tileSize / 2), direction, step,
                                      Layers::kWallMask | Layers::kTimerWallMask);
    if (hit) {
        const auto* timerWall = hit->object().Find<TimerWallController>();
        if (!timerWall || timerWall->Activated()) return &hit->object();
    }
    object().setPosition(position + direction * step);
    return nullptr;
}

}  // namespace vorl
