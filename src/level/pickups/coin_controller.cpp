/*
 * Gives the pickup a worth of one coin on awake, then picks its frame from the run's shared index
 * on reset and on update.
 */
#include "level/pickups/coin_controller.h"

#include "level/effects/effect_templates.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {

void CoinController::OnAwake() {
    DotController::OnAwake();
    coinsValue_ = 1;
}

void CoinController::OnReset() {
    DotController::OnReset();
    UpdateSprite();
}

void CoinController::OnUpdate() {
    DotController::OnUpdate();
    UpdateSprite();
}

void CoinController::UpdateSprite() {
    // The remainder fits the shared index to this object's frame count: index 7 with 6 frames
    // shows frame 1. The frames must be set before the first reset.
    sr().sprite = &sprites[gc->coinSpriteIndex() % sprites.size()];
}

Template CoinTemplate() {
    return {"Coin", [](SceneObject& root) {
                AddBody(root, Tags::kCoin, HalfSize::kSmall);
                auto& coin = root.Add<CoinController>();
                coin.sprites = AddAnimatedSprite(root, "pickup/coin", SortingOrder::kPickup);
                coin.destroyEffectTemplate = CoinPickEffectTemplate();
            }};
}

}  // namespace vorl
