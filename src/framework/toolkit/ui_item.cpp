/*
 * Turns the frame's touches into press, slide-off and release events, and moves scroll content
 * along its axis. An item takes a finger only when it is the nearest target under it, then follows
 * that finger by its id. Being pressed and holding a finger are separate states: sliding off ends
 * the first but not the second.
 */
#include "framework/toolkit/ui_item.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_events.h"
#include "framework/toolkit/ui_mask.h"

namespace vorl {
namespace {

/// The nearest item or mask under a point of the screen, or null.
const SceneObject* TouchTargetAt(Vec2 screenPoint) {
    if (!Camera::main() || !UiEvents::current().open()) return nullptr;
    const SceneObject* nearest = nullptr;
    float nearestDepth = 0;
    for (const RayHit& hit :
         Physics::RaycastAll(Camera::main()->ScreenToWorld(screenPoint), {1, 0}, 0)) {
        const auto* item = hit.object().Find<vexaUIItem>();
        const auto* mask = hit.object().Find<vexaUIMask>();
        if (!mask && !(item && item->live())) continue;
        // A mask counts from its quad, not its object: at 5 with a depth of 1 it stands at 4 and
        // covers an item at 4.5. On a tie the later hit wins.
        const float depth = hit.object().depth() - (mask ? mask->depth : 0);
        if (nearest && depth > nearestDepth) continue;
        nearest = &hit.object();
        nearestDepth = depth;
    }
    return nearest;
}

}  // namespace

void vexaUIItem::Press() {
    if (!std::exchange(pressed_, true)) OnDown.Raise();
}

void vexaUIItem::Exit() {
    if (std::exchange(pressed_, false)) OnUp.Raise();
}

void vexaUIItem::Release() {
    // Asks whether there was a finger, so id 0 counts too. Both states are cleared before their
    // events, so a handler that calls this again raises nothing twice.
    const bool held = std::exchange(fingerId_, std::nullopt) || pressed_;
    Exit();
    if (held) OnRelease.Raise();
}

void vexaUIItem::OnFrame() {
    for (const Touch& touch : Input::touches()) {
        const auto isOver = [&] { return TouchTargetAt(touch.position) == &object(); };
        if (touch.phase == TouchPhase::Began) {
            // An item that holds a finger ignores further ones. The raycast comes last, as the
            // costliest test.
            if (fingerId_ || touch.fingerId == kKeyboardFinger || !isOver()) continue;
            fingerId_ = touch.fingerId;
            Press();
        } else if (touch.fingerId == fingerId_) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                Release();
            } else if (touch.phase == TouchPhase::Moved && !isOver()) {
                // Sliding back on does not press again, but lifting the finger still raises
                // `OnRelease`.
                Exit();
            }
        }
    }
}

void vexaUIScrollView::setContentPosition(Vec2 position) {
    const Vec2 before = contentPosition();
    // With `None` both axes are put back, so the position is unchanged and no event is raised.
    if (scrollDirection != ScrollDirection::Horizontal) position.x = before.x;
    if (scrollDirection != ScrollDirection::Vertical) position.y = before.y;
    if (!contentContainer || position == before) return;
    contentContainer->setLocalPosition(position);
    OnContentPositionChanged.Raise();
}

}  // namespace vorl
