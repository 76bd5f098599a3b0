/*
 * Builds on the coin's shared spin and adds sparkles and a power-up as the reward. The sparkles
 * are spawned on a timer as children of the pickup, which is why the reset and the tint both deal
 * with its children.
 */
#include "level/pickups/powerup_controller.h"

#include <stdexcept>

#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

Template Pickup(const char* name, const char* sprite, Powerup powerup) {
    return {name, [sprite, powerup](SceneObject& root) {
                AddBody(root, Tags::kPowerup, HalfSize::kSmall);
                auto& pickup = root.Add<PowerupController>();
                pickup.sprites = AddAnimatedSprite(root, sprite, SortingOrder::kHazard);
                pickup.powerup = powerup;
                pickup.effectTemplate = PowerupEffectTemplate();
                pickup.destroyEffectTemplate = PowerupPickEffectTemplate();
            }};
}

}  // namespace

void PowerupController::OnReset() {
    CoinController::OnReset();
    // Clears sparkles left from before the reset, so the pickup starts without children and with a
    // full wait.
    RemoveChildObjects(object());
    addEffectTimer_.Restart();
}

void PowerupController::OnUpdate() {
    CoinController::OnUpdate();
    if (addEffectTimer_.Tick()) SpawnEffect(effectTemplate, object(), {}, sr().color);
}

void PowerupController::OnRemove(bool addEffect) {
    CoinController::OnRemove(addEffect);
    gc->ResetPowerupTimer();
}

void PowerupController::UpdateColor() {
    // The base tints the pickup's own sprite first, because the sparkles copy their colour from
    // it.
    CoinController::UpdateColor();
    for (const SceneObject* sparkle : object().children())
        sparkle->Get<SpriteRenderer>().color = sr().color;
}

void PowerupController::AplyReward() {
    // The base reward is not called, so the coin value of 1 set in CoinController::OnAwake pays
    // nothing here and no score is added.
    gc->ActivatePowerup(powerup, true, object().position().y);
}

Template PowerupTemplate(Powerup powerup) {
    switch (powerup) {
        case Powerup::CoinAddict: return Pickup("PowerupCoinAddict", "pickup/coin_addict", powerup);
        case Powerup::Freeze: return Pickup("PowerupFreeze", "pickup/freeze", powerup);
        case Powerup::Magnet: return Pickup("PowerupMagnet", "pickup/magnet", powerup);
        case Powerup::ScoreBooster:
            return Pickup("PowerupScoreBoost", "pickup/score_boost", powerup);
        default: throw std::invalid_argument("this power-up has no pickup");
    }
}

}  // namespace vorl
