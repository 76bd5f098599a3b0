/*
 * Holds the shared behaviour of things the hero touches. AplyRewardAndRemove books the reward and
 * then removes the object, which spawns its effect. Meanwhile the update refreshes the tint and
 * the fixed step handles the magnet, and subclasses change the reward through two value fields or
 * the virtual hooks.
 */
#include "level/pickups/dot_controller.h"

#include "data/data_manager.h"
#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr float kMagnetRadius = 2.5f * kTileSize;
/// The share of the way to the hero that a caught pickup covers in a step.
constexpr float kMagnetPull = 0.3f;

}  // namespace

void DotController::AplyRewardAndRemove() {
    AplyReward();
    RemoveWithEffect(true);
}

void DotController::OnAwake() {
    sr_ = object().Get<SpriteRenderer>();
}

void DotController::OnReset() {
    caught_ = false;
    colorTimer_.Restart();
    UpdateColor();
}

void DotController::OnUpdate() {
    if (colorTimer_.Tick()) UpdateColor();
}

void DotController::OnFixedUpdate() {
    if (!caught_ && !gc->IsPowerupActive(Powerup::Magnet)) return;
    const Vec2 toHero = playerTransform->position() - object().position();
    if (caught_) {
        // Each step leaves 70% of the gap, so 10 units become 7, then 4.9.
        object().setPosition(object().position() + toHero * kMagnetPull);
    } else {
        // The step that catches a pickup does not move it; the pull starts with the next one.
        caught_ = SqrLength(toHero) <= kMagnetRadius * kMagnetRadius;
    }
}

void DotController::OnRemove(bool addEffect) {
    if (!addEffect) return;
    SpawnEffect(destroyEffectTemplate, *object().parent(), {object().localPosition()},
                gc->grayColor(), gc->activeColor());
}

void DotController::UpdateColor() {
    sr_->color = gc->dotColor();
}

void DotController::AplyReward() {
    // The extra is added, not multiplied: multiplier 2 with extra 1 gives 3 points.
    dm().setCurrentScore(dm().currentScore() + gc->scoreMultiplier() + additionalScoreValue_);
    if (coinsValue_ > 0) dm().ChangeCoinsCountBy(coinsValue_ * gc->coinMultiplier(), true);
}

Template DotTemplate() {
    return {"Dot", [](SceneObject& root) {
                AddSprite(root, "pickup/dot", SortingOrder::kPickup);
                AddBody(root, Tags::kDot, HalfSize::kSmall);
                root.Add<DotController>().destroyEffectTemplate = DotPickEffectTemplate();
            }};
}

}  // namespace vorl
