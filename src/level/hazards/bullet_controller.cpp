/*
 * Flies a bullet straight on fixed steps and removes it at a wall or once an update finds Freeze
 * on. A wall hit is noted in removeByWall_, which OnRemove reads to choose between the collision
 * effect and the common burst.
 */
#include "level/hazards/bullet_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/template_parts.h"
#include "level/run/palette.h"

namespace vorl {

bool BulletController::StoppedByTransform(const SceneObject& obstacle) {
    object().setPosition(obstacle.position() - moveDirection * tileSize);
    // Set ahead of the removal so that OnRemove can tell a wall hit from another end.
    removeByWall_ = true;
    RemoveWithEffect(true);
    return true;
}

void BulletController::OnReset() {
    removeByWall_ = false;
    FollowFreeze();
    Face(moveDirection);
    animation.Restart(sr());
}

void BulletController::OnUpdate() {
    animation.Loop(sr());
    FollowFreeze();
    // This tests the state, not the change: OnReset may already have taken in the change, and a
    // bullet reset during Freeze must still go.
    if (frozen()) RemoveWithEffect(true);
}

void BulletController::OnFixedUpdate() {
    if (std::exchange(skipUpdate_, false)) return;
    if (const SceneObject* wall = FlyUnlessBlocked(moveDirection, moveSpeed))
        StoppedByTransform(*wall);
}

void BulletController::OnRemove(bool addEffect) {
    if (!addEffect) return;
    if (removeByWall_) {
        SpawnEffect(collisionEffectTemplate, *object().parent(), object().localPose());
    } else {
        AddBurst();
    }
}

Template BulletTemplate() {
    return {"Bullet", [](SceneObject& root) {
                AddBody(root, Tags::kBullet, HalfSize::kSmall);
                auto& bullet = root.Add<BulletController>();
                bullet.animation.frames = AddAnimatedSprite(root, "hazard/bullet",
                                                            SortingOrder::kHazard, Palette::kGreen);
                bullet.collisionEffectTemplate = BulletBangEffectTemplate();
                bullet.destroyEffectTemplate = DestroyEffectTemplate();
            }};
}

}  // namespace vorl
