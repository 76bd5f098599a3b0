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
    /// When a finger lets go, the content eases to where one of its children stands as `ScrollTo`
    /// puts it: the nearest after a drag, the next one on after a flick, and never further.
    bool restsOnChildren = false;

    void StopMovement();
    /// Scrolls at once so that a descendant of the content is as near the middle as the ends allow.
    void ScrollTo(SceneObject& target);

    void OnGrab() override { velocity_ = 0; }
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;

private:
    enum class State { Resting, Dragged, Coasting, Settling };

    void OnFrame() override;

    float Along(Vec2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }
    void Shift(float distance);
    /// What would bring the content back within its ends, once it had been shifted by `shift`.
    float Overshoot(float shift = 0) const;
    /// The shift that `ScrollTo` would make.
    float ShiftTo(SceneObject& target) const;
    /// Where a finger that let go sends the content, as a shift.
    float ChooseStop() const;

    State state_ = State::Resting;
    float velocity_ = 0;
    /// While settling, the shift that is still to come.
    float settleShift_ = 0;
};

}  // namespace vorl
