/*
 * Animates jaws beside a lane and, when they are removed with the effect, sets a wall brick next
 * to them. The sign of direction.x decides the mirroring of the sprite as well as the side and the
 * joints of that brick.
 */
#include "level/hazards/teeth_controller.h"

#include "level/effects/effect_templates.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/tiles/wall_controller.h"

namespace vorl {
namespace {

// The brick joins the column that it stands in, and shows its face to the lane.
constexpr NeighbourMask kOnTheRight{0, 1, 1, 0, 0, 1, 0, 1, 1};
// Read it as three rows of three around the brick: above, below and the whole left column are
// filled, and the right is open.
constexpr NeighbourMask kOnTheLeft{1, 1, 0, 1, 0, 0, 1, 1, 0};

}  // namespace

void TeethController::OnReset() {
    object().setLocalScale({direction.x, 1});
    animation.Restart(sr());
    FollowFreeze();
    sr().color = HazardColor();
}

void TeethController::OnUpdate() {
    if (FollowFreeze()) sr().color = HazardColor();
    if (!frozen()) animation.Loop(sr());
}

void TeethController::OnRemove(bool addEffect) {
    // A plain removal leaves neither a burst nor a brick.
    if (!addEffect) return;
    AddBurst();
    AddWall();
}

void TeethController::AddWall() const {
    const Vec2 place = object().localPosition() + Vec2(direction.x * tileSize, 0);
    Spawn<WallController>(wallTemplate, *object().parent(), place, [this](auto& wall) {
        wall.neighbours = direction.x > 0 ? kOnTheRight : kOnTheLeft;
    });
}

Template TeethTemplate() {
    return {"Teeth", [](SceneObject& root) {
                AddBody(root, Tags::kTeeth, HalfSize::kTile);
                auto& teeth = root.Add<TeethController>();
                teeth.animation.frames =
                    AddAnimatedSprite(root, "hazard/teeth", SortingOrder::kHazard);
                teeth.wallTemplate = WheelsWallTemplate();
                teeth.destroyEffectTemplate = DestroyEffectTemplate();
            }};
}

}  // namespace vorl
