/*
 * Turns touches into calls on handlers. A touch that begins is hit-tested and stored as a press
 * with the handlers found there; its later phases find that press by finger id, follow it and at
 * last end it. A press looks for no new handlers wherever its finger goes, and a drag takes it
 * away from its pointer handler.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace vorl {
namespace {

/// Canvas units that a finger travels before its press becomes a drag.
constexpr float kDragThreshold = 4;

template <class Handler>
Handler* NearestHandler(Vec2 point) {
    const Graphic* hit = Canvas::HitTest(point);
    const SceneObject* card = World::current().suspendedFor();
    if (!hit || (card && !hit->object().IsUnder(*card))) return nullptr;
    for (const SceneObject* object = &hit->object(); object; object = object->parent()) {
        if (auto* handler = object->Find<Handler>(); handler && handler->live()) return handler;
    }
    return nullptr;
}

}  // namespace

PointerHandler* UiEvents::HandlerAt(Vec2 point) {
    return NearestHandler<PointerHandler>(point);
}

bool UiEvents::open() const {
    // A card opens the gate even where `enabled` is false, as `NearestHandler` then finds only
    // handlers for what lies under that card.
    return enabled || World::current().suspendedFor();
}

void UiEvents::Dispatch() {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == kKeyboardFinger) continue;
        const Vec2 point = Canvas::FromScreen(touch.position);
        if (touch.phase == TouchPhase::Began) {
            if (open()) Guarded([&] { Begin(touch.fingerId, point); });
            continue;
        }

        const auto found = std::ranges::find(presses_, touch.fingerId, &Press::fingerId);
        // A touch that began while the gate was closed has no press, so it stays without effect
        // when the gate opens.
        if (found == presses_.end()) continue;
        if (open()) Guarded([&] { Follow(*found, point); });
        // Asked again, as a handler called by `Follow` may have closed the gate. The press then
        // ends without a click.
        if (!open() || touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Guarded([&] { End(*found, open() && touch.phase == TouchPhase::Ended); });
            presses_.erase(found);
        }
    }
}

void UiEvents::Begin(int fingerId, Vec2 point) {
    const Press& press = presses_.emplace_back(
        Press{fingerId, point, point, HandlerAt(point), NearestHandler<DragHandler>(point)});
    if (press.draggable) press.draggable->OnGrab();
    if (press.pressed) press.pressed->OnPointerDown();
}

void UiEvents::Follow(Press& press, Vec2 point) {
    if (press.draggable && !press.dragging && glm::distance(point, press.start) > kDragThreshold) {
        press.dragging = true;
        // Emptying `pressed` makes `End` return before its pointer calls, so there is no second
        // `OnPointerUp` and no click.
        if (PointerHandler* pressed = std::exchange(press.pressed, nullptr)) pressed->OnPointerUp();
    }
    // `last` stays at the start until the drag begins, so the first delta includes the threshold:
    // a press at x 10, next seen at x 16, drags by 6.
    if (press.dragging && press.draggable)
        press.draggable->OnDrag(point - std::exchange(press.last, point));

    if (press.pressed && press.over != (HandlerAt(point) == press.pressed)) {
        press.over = !press.over;
        press.pressed->OnPointerOver(press.over);
    }
}

void UiEvents::End(Press& press, bool mayClick) {
    if (press.dragging && press.draggable) press.draggable->OnDragEnd();
    if (!press.pressed) return;
    press.pressed->OnPointerUp();
    if (mayClick && press.over && press.pressed->live()) press.pressed->OnClick();
}

}  // namespace vorl
