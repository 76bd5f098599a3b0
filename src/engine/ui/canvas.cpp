/*
 * Keeps the enabled canvases in one per-game list and walks their object trees depth first, an
 * object's own graphics before its children's. Drawing and hit testing share that walk, so what is
 * drawn last is what a touch finds. The size of the view and the screen conversions follow from
 * the main camera's height and the screen's shape.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/resources/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace vorl {
namespace {

constexpr float kHeightWithoutCamera = 284.44f;

struct LiveCanvases {
    std::vector<Canvas*> all;
};

using Clip = std::optional<Rect>;

/// Calls `visit(graphic, clip)` in drawing order.
template <class Visit>
void VisitGraphics(SceneObject& object, Clip clip, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    // The clip is passed by value, so it narrows this object and its descendants but not its
    // siblings; nested clips intersect.
    if (const auto* clipper = object.Find<ClipRect>(); clipper && clipper->live()) {
        const Rect bounds = object.rect().worldBounds();
        clip = clip ? clip->Intersection(bounds) : bounds;
    }
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->live()) visit(*graphic, clip);
    }
    for (SceneObject* child : object.children()) VisitGraphics(*child, clip, visit);
}

template <class Visit>
void VisitAllGraphics(Visit visit) {
    auto& canvases = PerGame<LiveCanvases>().all;
    // Sorts the live list itself, and ties keep their present places. A visit must not enable or
    // disable a canvas, which would change the list under the loop.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        return std::pair(canvas->sortingLayer, canvas->sortingOrder);
    });
    for (Canvas* canvas : canvases) VisitGraphics(canvas->object(), std::nullopt, visit);
}

}  // namespace

Vec2 Canvas::viewSize() {
    const Camera* camera = Camera::main();
    const float height =
        camera ? 2 * kPixelsPerUnit * camera->orthographicSize : kHeightWithoutCamera;
    const Vec2 screen = Device::current().screenSize;
    return {height * screen.x / screen.y, height};
}

Vec2 Canvas::FromScreen(Vec2 point) {
    // On a 1600 by 800 screen without a camera the view is 568.88 by 284.44, so pixel (1600, 400)
    // becomes (284.44, 0).
    return (point / Device::current().screenSize - 0.5f) * viewSize();
}
Vec2 Canvas::ToScreen(Vec2 point) {
    return (point / viewSize() + 0.5f) * Device::current().screenSize;
}

Graphic* Canvas::HitTest(Vec2 point) {
    Graphic* topmost = nullptr;
    VisitAllGraphics([&](Graphic& graphic, const Clip& clip) {
        if (graphic.touchTarget && (!clip || clip->Contains(point)) && graphic.Covers(point)) {
            // Each later match replaces the earlier one, since it is drawn above it.
            topmost = &graphic;
        }
    });
    return topmost;
}

void Canvas::DrawAll(DrawList& list) {
    list.setView({}, viewSize().y / 2);
    list.setBlend(BlendMode::Alpha);
    VisitAllGraphics([&](const Graphic& graphic, const Clip& clip) {
        list.setClip(clip);
        graphic.Draw(list);
    });
    list.setClip(std::nullopt);
}

void Canvas::OnEnable() {
    PerGame<LiveCanvases>().all.push_back(this);
    // Only a size of exactly zero is filled in, and only on enabling.
    if (object().rect().size() == Vec2(0)) object().rect().setSizeDelta(viewSize());
}

void Canvas::OnDisable() {
    std::erase(PerGame<LiveCanvases>().all, this);
}

}  // namespace vorl
