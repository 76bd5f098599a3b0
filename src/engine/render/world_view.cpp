#include "engine/render/world_view.h"

#include "engine/host/device.h"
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
        list.setScreenView();
        Guarded([&] { pass->Draw(list, list.screenSize()); });
        list.setBlend(BlendMode::Alpha);
    }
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
    DrawScreenPasses(list, *camera);
}

}  // namespace vorl
