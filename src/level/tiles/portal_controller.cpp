/*
 * Portals share the coin's reset and removal, and add a link to one twin that is cut from both
 * ends on removal.
 */
#include "level/tiles/portal_controller.h"

#include "level/effects/effect_templates.h"
#include "level/level_object/template_parts.h"

namespace vorl {

void PortalController::OnReset() {
    CoinController::OnReset();
    object().setLocalAngle(0);
}

void PortalController::OnRemove(bool addEffect) {
    CoinController::OnRemove(addEffect);
    // The twin's handle is cleared first, while this one still leads to it; otherwise the twin
    // would keep naming a removed portal.
    if (pairedPortal) pairedPortal->Get<PortalController>().pairedPortal = nullptr;
    pairedPortal = nullptr;
}

Template PortalTemplate() {
    return {"Portal", [](SceneObject& root) {
                AddBody(root, Tags::kPortal, HalfSize::kTile);
                auto& portal = root.Add<PortalController>();
                portal.sprites = AddAnimatedSprite(root, "tile/portal", SortingOrder::kTile);
                portal.destroyEffectTemplate = CoinPickEffectTemplate();
            }};
}

}  // namespace vorl
