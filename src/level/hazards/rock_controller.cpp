/*
 * Moves a rock down by hand at a growing speed, and removes it under Freeze or when it is too far
 * above the hero. Fixed updates move it, while frame updates animate it and follow the freeze.
 */
#include "level/hazards/rock_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/template_parts.h"
#include "level/run/palette.h"

namespace vorl {
namespace {

constexpr float kGravity = 3;
/// A rock this far above the hero is out of the picture.
constexpr float kHighestAboveHero = 1.6f;

}  // namespace

void RockController::OnReset() {
    speed_ = speedInit;
    FollowFreeze();
    animation.Restart(sr());
    // A shield switches it off for the rest of a fall.
    object().Get<Collider>().setEnabled(true);
}

void RockController::OnUpdate() {
    animation.Loop(sr());
    FollowFreeze();
    if (frozen()) RemoveWithEffect(true);
}

void RockController::OnFixedUpdate() {
    // The speed grows before the step uses it. From 0.36 it reaches 3.36 after one second, by when
    // the rock has fallen about 1.86 units.
    speed_ += kGravity * Time::delta();
    object().setLocalPosition(object().localPosition() - Vec2(0, speed_ * Time::delta()));
    if (object().position().y - playerTransform->position().y > kHighestAboveHero)
        RemoveWithEffect(false);
}

void RockController::OnRemove(bool addEffect) {
    // The effect goes under the rock's parent, at the rock's local position, so it does not hang
    // on the rock itself.
    if (addEffect)
        SpawnEffect(destroyEffectTemplate, *object().parent(), {object().localPosition()},
                    HazardColor());
}

Template RockTemplate() {
    return {"Rock", [](SceneObject& root) {
                AddBody<CircleCollider>(root, Tags::kRock, HalfSize::kCreature);
                auto& rock = root.Add<RockController>();
                rock.animation.frames =
                    AddAnimatedSprite(root, "hazard/rock", SortingOrder::kEffect, Palette::kGreen);
                rock.destroyEffectTemplate = DestroyEffectTemplate();
            }};
}

}  // namespace vorl
