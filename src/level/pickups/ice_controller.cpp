/*
 * Reuses the pickup reward for a tile on the platform layer, with its extra point fixed on awake.
 */
#include "level/pickups/ice_controller.h"

#include "level/effects/effect_templates.h"
#include "level/level_object/template_parts.h"

namespace vorl {

void IceController::OnAwake() {
    DotController::OnAwake();
    additionalScoreValue_ = 1;
}

void IceController::OnReset() {
    DotController::OnReset();
    // Read again at each reset, so a changed count takes effect then; 0 pays no coins.
    coinsValue_ = addCoinsValue;
}

Template IceTemplate() {
    return {"Ice", [](SceneObject& root) {
                AddSprite(root, "tile/ice", SortingOrder::kTile);
                AddBody(root, Tags::kIce, HalfSize::kTile, Layers::kPlatform);
                root.Add<IceController>().destroyEffectTemplate = IceDestroyEffectTemplate();
            }};
}

}  // namespace vorl
