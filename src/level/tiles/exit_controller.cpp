/*
 * Builds the three kinds of way out from one recipe, differing in name, sprite and tag, and keeps
 * their animation looping on top of what DotController does.
 */
#include "level/tiles/exit_controller.h"

#include "level/effects/effect_templates.h"
#include "level/level_object/template_parts.h"

namespace vorl {
namespace {

Template WayOut(const char* name, const char* sprite, const char* tag) {
    // The lambda keeps the bare pointers and runs later, so the strings must outlive the template,
    // as literals do.
    return {name, [sprite, tag](SceneObject& root) {
                AddBody(root, tag, HalfSize::kTile);
                auto& exit = root.Add<ExitController>();
                exit.animation.frames = AddAnimatedSprite(root, sprite, SortingOrder::kTile);
                exit.destroyEffectTemplate = CoinPickEffectTemplate();
            }};
}

}  // namespace

void ExitController::OnReset() {
    DotController::OnReset();
    animation.Restart(sr());
}

void ExitController::OnUpdate() {
    DotController::OnUpdate();
    animation.Loop(sr());
}

Template ExitTemplate() {
    return WayOut("Exit", "tile/exit", Tags::kExit);
}

Template ZoneExitTemplate() {
    return WayOut("ZoneExit", "tile/zone_exit", Tags::kZoneExit);
}

Template BonusDoorTemplate() {
    return WayOut("BonusDoor", "tile/bonus_door", Tags::kBonusDoor);
}

}  // namespace vorl
