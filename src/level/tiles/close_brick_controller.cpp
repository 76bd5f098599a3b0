/*
 * Puts a wall in the place of a tile when the tile is removed with an effect. The template fills
 * the list of walls, and OnRemove picks from it by wallIndex.
 */
#include "level/tiles/close_brick_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"
#include "level/tiles/wall_controller.h"

namespace vorl {

void CloseBrickController::OnRemove(bool addEffect) {
    IceController::OnRemove(addEffect);
    // A removal without effect just clears the tile away and leaves no wall.
    if (!addEffect) return;

    const bool known = wallIndex >= 0 && wallIndex < std::ssize(wallTemplates);
    const auto& wall = Spawn<WallController>(
        known ? wallTemplates[wallIndex] : wallTemplates.back(), *object().parent(),
        object().localPosition(), [](auto& brick) { brick.neighbours = {}; });
    SpawnEffect(createBrickEffectTemplate, wall.object(), {}, gc->activeColor());
}

Template CloseBrickTemplate() {
    return {"CloseBrick", [](SceneObject& root) {
                AddSprite(root, "tile/close_brick", SortingOrder::kTile);
                AddBody(root, Tags::kCloseBrick, HalfSize::kTile);
                auto& brick = root.Add<CloseBrickController>();
                brick.wallTemplates = WallTemplates();
                // Must stay last: an index outside the list, such as -1, falls back to this wall.
                brick.wallTemplates.push_back(BonusWallTemplate());
                brick.createBrickEffectTemplate = CreateBrickEffectTemplate();
                brick.destroyEffectTemplate = DotPickEffectTemplate();
            }};
}

}  // namespace vorl
