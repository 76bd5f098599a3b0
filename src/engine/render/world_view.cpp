/*
 * Builds the picture of one frame in layers, each painted over those before it. The world comes
 * first under the camera's view, then the ambient light darkens it, then the screen passes go on
 * top unlit, and black bars last hide whatever was drawn outside the viewport. The helpers switch
 * to the screen's view themselves and leave the blend mode at `Alpha` for the next layer.
 */
#include "engine/render/world_view.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

/// Renderers are culled where they are, but they and the camera are drawn up to a step behind.
constexpr float kCullingMargin = 0.5f;

void DrawScreenPasses(DrawList& list, const Camera& camera) {
    for (const auto& component : camera.object().components()) {
        const auto* pass = dynamic_cast<const ScreenPass*>(component.get());
        if (!pass || !pass->live()) continue;
        // Set anew for each pass, as the one before may have changed the view.
        list.setScreenView();
        Guarded([&] { pass->Draw(list, list.screenSize()); });
        list.setBlend(BlendMode::Alpha);
    }
}

/// Covers the part of the screen between two corners, given in fractions of it.
void Cover(DrawList& list, Vec2 low, Vec2 high, Color color) {
    if (low.x >= high.x || low.y >= high.y) return;
    list.setScreenView();
    // The scale stretches fractions to the screen's size, so a corner at 0.5 lands halfway across.
    list.AddQuad(nullptr, {.scale = list.screenSize()}, Rect::FromCorners(low, high), {}, color);
}

void DrawAmbientLight(DrawList& list, Color light) {
    if (light == kWhite) return;
    list.setBlend(BlendMode::Multiply);
    Cover(list, {0, 0}, {1, 1}, light.WithAlpha(1));
    list.setBlend(BlendMode::Alpha);
}

// A viewport from 0.1 to 0.9 gets bars of a tenth on each side; one that fills the screen gets
// none, as `Cover` skips empty parts.
void MaskOutside(DrawList& list, const Rect& viewport) {
    Cover(list, {0, 0}, {1, viewport.y}, kBlack);
    Cover(list, {0, viewport.max().y}, {1, 1}, kBlack);
    Cover(list, {0, 0}, {viewport.x, 1}, kBlack);
    Cover(list, {viewport.max().x, 0}, {1, 1}, kBlack);
}

}  // namespace

void DrawWorld(DrawList& list) {
    const Camera* camera = Camera::main();
    const bool seeing = camera && camera->live();
    list.Clear(Device::current().screenSize, seeing ? camera->background : kBlack);
    if (!seeing) return;

    const Rect area = camera->visibleArea();
    list.setView(camera->object().drawnPose(), camera->orthographicSize);
    Renderer::DrawAll(list,
                      Rect::FromCorners(area.min() - kCullingMargin, area.max() + kCullingMargin));
    DrawImmediateMeshes(list);
    DrawAmbientLight(list, camera->ambientLight);
    DrawScreenPasses(list, *camera);
    MaskOutside(list, camera->viewport);
}

}  // namespace vorl
