/*
 * Flies the bat on fixed steps and turns it when the ray ahead finds a wall or its sensor touches
 * something other than the player. Both ways lead to StoppedByTransform, which places the bat,
 * reverses it and starts the rest that holds back further steps. Freeze halts the flight, the
 * animation and the countdown of the rest.
 */
#include "level/hazards/bat_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/level_sound.h"
#include "level/level_object/template_parts.h"

namespace vorl {

bool BatController::StoppedByTransform(const SceneObject& obstacle) {
    // It keeps to its lane, which a platform that crosses it does not share.
    const Vec2 before = obstacle.position() - moveDirection * tileSize;
    // The mix replaces just the coordinate along the flight. With tiles of 1, a bat flying right
    // at (3.2, 1) toward an obstacle at (4, 1.4) lands on (3, 1).
    object().setPosition(glm::mix(object().position(), before, glm::abs(moveDirection)));
    moveDirection = -moveDirection;
    FaceFlight();
    moveDelay_.left = cooldown;
    PlaySoundAt(stopAudio, object().position(), playerTransform->position());
    return true;
}

void BatController::OnReset() {
    // A rest left over from its last level would put it out of step with the map's other hazards.
    moveDelay_ = {};
    animation.Restart(sr());
    FaceFlight();
    // This comes before the tint because HazardColor reads the state stored here.
    FollowFreeze();
    sr().color = HazardColor();
}

void BatController::OnUpdate() {
    if (FollowFreeze()) sr().color = HazardColor();
    if (frozen()) return;
    animation.Loop(sr());
    moveDelay_.Tick();
}

void BatController::OnFixedUpdate() {
    if (frozen() || moveDelay_.running()) return;
    if (const SceneObject* wall = FlyUnlessBlocked(moveDirection, moveSpeed))
        StoppedByTransform(*wall);
}

void BatController::OnRemove(bool addEffect) {
    if (addEffect) AddBurst();
}

void BatController::OnContactEnter(Collider& other) {
    if (!removed() && other.object().tag != Tags::kPlayer) StoppedByTransform(other.object());
}

void BatController::FaceFlight() {
    // The direction must be a unit vector along an axis: (0, -1) gives -1 and mirrors the sprite.
    object().setLocalScale({moveDirection.x + moveDirection.y, 1});
}

Template BatTemplate() {
    return {"Bat", [](SceneObject& root) {
                auto& body = AddBody<CircleCollider>(root, Tags::kBat, HalfSize::kCreature);
                body.sensor = true;
                body.contactMask = Layers::kPlayerMask | Layers::kObstacleMask;
                auto& bat = root.Add<BatController>();
                bat.animation.frames = AddAnimatedSprite(root, "hazard/bat", SortingOrder::kHazard);
                bat.stopAudio = Resources::GetClip("bat_stop");
                bat.destroyEffectTemplate = DestroyEffectTemplate();
            }};
}

}  // namespace vorl
