/*
 * Builds the backdrop, the fan and the sprite lava of a run as templates, with the components that
 * recolour fan and lava. Both take their colours from the running `GameController`, so they follow
 * its changes. The lava starts out clear and is tinted by its controller only if the main camera
 * had no enabled `ScreenAfterEffect` when the controller woke.
 */
#include "level/run/scenery.h"

#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"
#include "level/run/screen_after_effect.h"
#include "level/tags.h"

namespace vorl {
namespace {

constexpr float kLavaTintPeriod = 0.05f;
constexpr float kLavaAlpha = 0.6f;
/// In world units: more than any view shows.
constexpr float kCoverSize = 6;

/// The scale at which a sprite is `kCoverSize` wide and high.
Vec2 CoveringScale(const Sprite& sprite) {
    // Sprite sizes are in pixels: a sprite `kPixelsPerUnit` pixels wide gets a scale of 6 across.
    return kCoverSize * kPixelsPerUnit / sprite.size;
}

}  // namespace

void EoloController::OnFrame() {
    auto& sr = object().Get<SpriteRenderer>();
    animation.Loop(sr);
    sr.color = gc()->wallColor();
}

void ImageLavaController::UpdateColor() const {
    const GameController* run = gc();
    // The timer can fire without an enabled run; the last tint then stays.
    if (!run || !run->enabled()) return;
    for (const SceneObject* part : {&object(), &object().child(0)}) {
        part->Get<SpriteRenderer>().color = run->lavaColor().WithAlpha(kLavaAlpha);
    }
}

void ImageLavaController::OnWake() {
    // Checked once, on waking: a pass enabled or disabled later does not change the choice.
    const auto* pass = Camera::main()->object().Find<ScreenAfterEffect>();
    if (pass && pass->enabled()) return;
    CallEvery(kLavaTintPeriod, kLavaTintPeriod, [this] { UpdateColor(); });
}

Template EoloTemplate() {
    return {"Eolo", [](SceneObject& root) {
                AddSprite(root, "tile/fan", SortingOrder::kDecoration);
                root.Add<EoloController>().animation.frames = Resources::GetFrames("tile/fan");
            }};
}

Template LavaTemplate() {
    return {"Lava", [](SceneObject& root) {
                const Sprite* surface =
                    AddSprite(root, "hazard/lava", SortingOrder::kLava, kClear).sprite;
                root.Add<ImageLavaController>();

                // `UpdateColor` tints this as child 0, so it has to stay the first child.
                SceneObject& body = root.AddChild("Body");
                const Sprite* melt =
                    AddSprite(body, "hazard/lava_body", SortingOrder::kLava, kClear).sprite;
                body.setLocalPose({.position = {0, -surface->size.y / kPixelsPerUnit},
                                   .scale = CoveringScale(*melt)});
            }};
}

Template BackgroundTemplate() {
    return {"Background", [](SceneObject& root) {
                const auto& sr =
                    AddSprite(root, "effect/backdrop", SortingOrder::kBackground, kBlack);
                root.setLocalScale(CoveringScale(*sr.sprite));
            }};
}

}  // namespace vorl
