#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_events.h"

namespace vorl {

/// Lets a finger drag `content`, a child, through this object's rectangle. The content coasts after
/// a flick and springs back from beyond its ends. Left alone it stays wherever code puts it. Add a
/// `ClipRect` and a touch target beside it.
class ScrollView : public DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    Handle<SceneObject> content;
    Axis axis = Axis::Vertical;

    void StopMovement();
    /// Scrolls at once so that a descendant of the content is as near the middle as the ends allow.
    void ScrollTo(SceneObject& target);

    void OnGrab() override { velocity_ = 0; }
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { state_ = State::Coasting; }

private:
    enum class State { Resting, Dragged, Coasting };

    void OnFrame() override;

    float Along(Vec2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }
    void Shift(float distance);
    /// The shift that would bring the content back within its ends.
    float Overshoot() const;

    State state_ = State::Resting;
    float velocity_ = 0;
};

}  // namespace vorl
