/*
 * Turns anchors, pivot and offsets into an object's size and local position. The setters store
 * their values and go through Lay, which recomputes both from the parent's rectangle and passes a
 * change of size down to the children. FollowObject works the other way, deriving the offset when
 * the object's pose is set directly.
 */
#include "engine/scene/screen_rect.h"

#include "engine/scene/scene_object.h"

namespace vorl {

ScreenRect& ScreenRect::setAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    return Lay();
}

ScreenRect& ScreenRect::setSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    return Lay();
}

ScreenRect& ScreenRect::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    Lay();
    // Lay stops early when the size is unchanged, yet the pivot shifts the bounds that children
    // are anchored to: at width 100, going from 0 to 0.5 moves the left edge from 0 to -50.
    for (SceneObject* child : object_.children_) {
        if (child->rect_) child->rect_->Lay();
    }
    return *this;
}

ScreenRect& ScreenRect::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return Lay();
}

ScreenRect& ScreenRect::Stretch(Vec2 lowerLeftMargin, Vec2 upperRightMargin) {
    sizeDelta_ = -lowerLeftMargin - upperRightMargin;
    // Margins of 10 and 20 in a parent 100 wide, at pivot 0.5, give a delta of -30 and an offset
    // of 10 - 15 = -5.
    anchoredPosition_ = lowerLeftMargin + sizeDelta_ * pivot_;
    return setAnchors(anchor::kBottomLeft, anchor::kTopRight);
}

Rect ScreenRect::localBounds() const {
    return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y};
}

Rect ScreenRect::worldBounds() const {
    const Rect local = localBounds();
    const Pose& pose = object_.worldPose();
    // One diagonal is not enough under rotation: at 45 degrees, a square's diagonal spans no width
    // or no height.
    const Rect rising = Rect::FromCorners(pose.ToOuter(local.min()), pose.ToOuter(local.max()));
    const Rect falling = Rect::FromCorners(pose.ToOuter(Vec2{local.x, local.max().y}),
                                           pose.ToOuter(Vec2{local.max().x, local.y}));
    return Rect::FromCorners(glm::min(rising.min(), falling.min()),
                             glm::max(rising.max(), falling.max()));
}

Rect ScreenRect::parentBounds() const {
    const SceneObject* parent = object_.parent_;
    return parent && parent->rect_ ? parent->rect_->localBounds() : Rect{};
}

Vec2 ScreenRect::anchorPoint() const {
    const Rect parent = parentBounds();
    return parent.min() + parent.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

ScreenRect& ScreenRect::Lay() {
    const Vec2 position = anchorPoint() + anchoredPosition_;
    if (position != object_.local_.position) {
        object_.BeforeMove();
        // Written directly, since setLocalPose would call FollowObject and so come back here.
        object_.local_.position = position;
    }

    const Vec2 size = parentBounds().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    if (size == size_) return *this;
    size_ = size;
    // By index: a hook may add children or components.
    for (int i = 0; i < object_.childCount(); ++i) {
        if (ScreenRect* child = object_.child(i).findRect()) child->Lay();
    }
    for (std::size_t i = 0; i < object_.components_.size(); ++i) {
        Component& component = *object_.components_[i];
        if (component.live()) Guarded([&] { component.OnRectResized(); });
    }
    return *this;
}

void ScreenRect::FollowObject() {
    if (object_.local_.position != anchorPoint() + anchoredPosition_) {
        // With the anchor point at 50, an object moved to 80 gets an offset of 30, which Lay then
        // reproduces.
        anchoredPosition_ = object_.local_.position - anchorPoint();
    }
    Lay();
}

}  // namespace vorl
