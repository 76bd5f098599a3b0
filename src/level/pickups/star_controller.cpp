/*
 * Alternates a rest countdown with a run of the sparkle frames, on top of the inherited tint.
 */
#include "level/pickups/star_controller.h"

#include "level/effects/effect_templates.h"
#include "level/level_object/template_parts.h"

namespace vorl {

void StarController::OnReset() {
    DotController::OnReset();
    sparkle.Restart(sr());
    // Starting with the rest keeps a star from glinting right after a reset.
    rest_.left = animationDelay;
}

void StarController::OnUpdate() {
    DotController::OnUpdate();
    if (rest_.running()) {
        rest_.Tick();
    } else if (sparkle.Loop(sr()) && sparkle.index == 0) {
        // Resting only once the index is back at 0 leaves the star on its resting frame.
        rest_.left = animationDelay;
    }
}

Template StarTemplate() {
    return {"Star", [](SceneObject& root) {
                AddBody(root, Tags::kStar, HalfSize::kSmall);
                auto& star = root.Add<StarController>();
                star.sparkle.frames = AddAnimatedSprite(root, "pickup/star", SortingOrder::kPickup);
                star.destroyEffectTemplate = PowerupPickEffectTemplate();
            }};
}

}  // namespace vorl
