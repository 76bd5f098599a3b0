/*
 * Builds the marker from a sprite, a tagged body 0.12 across and the component that remembers its
 * ground, and leaves it inactive until it is needed.
 */
#include "level/hero/player_prev_state_controller.h"

#include "level/hero/hero_skin.h"
#include "level/level_object/template_parts.h"

namespace vorl {

Template PlayerPrevStateTemplate() {
    return {"PlayerPrevState", [](SceneObject& root) {
                AddSprite(root, "tile/marker", SortingOrder::kTrail, HeroSkin::kDefaultColor);
                AddBody(root, Tags::kPrevPos, HalfSize::kTile);
                root.Add<PlayerPrevStateController>();
                root.setActive(false);
            }};
}

}  // namespace vorl
