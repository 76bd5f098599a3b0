#pragma once

#include "engine/core/math.h"

namespace vorl {

class SceneObject;

/// Points of a rectangle, as fractions of it, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// An object's rectangle, anchored in its parent's. It keeps the object's local position, which is
/// its pivot, and the anchored position in step. Setters can be chained.
class ScreenRect {
public:
    explicit ScreenRect(SceneObject& object) : object_(object) {}

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    ScreenRect& setAnchoredPosition(Vec2 position);
    ScreenRect& setX(float x) { return setAnchoredPosition({x, anchoredPosition_.y}); }
    ScreenRect& setY(float y) { return setAnchoredPosition({anchoredPosition_.x, y}); }

    /// The size beyond the span of the anchors: simply the size when they coincide.
    Vec2 sizeDelta() const { return sizeDelta_; }
    ScreenRect& setSizeDelta(Vec2 sizeDelta);

    Vec2 pivot() const { return pivot_; }
    ScreenRect& setPivot(Vec2 pivot);

    ScreenRect& setAnchors(Vec2 min, Vec2 max);
    ScreenRect& setAnchor(Vec2 point) { return setAnchors(point, point); }

    /// Covers the parent but for the margins.
    ScreenRect& Stretch(Vec2 lowerLeftMargin = {0, 0}, Vec2 upperRightMargin = {0, 0});

    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }

    /// In the object's own space, around the pivot.
    Rect localBounds() const;
    /// On the canvas: the upright box around the rectangle.
    Rect worldBounds() const;

private:
    friend class SceneObject;

    Rect parentBounds() const;
    Vec2 anchorPoint() const;
    /// Derives the size and the local position, then the children's.
    ScreenRect& Lay();
    /// Derives the anchored position, after the object was moved or reparented.
    void FollowObject();

    SceneObject& object_;
    Vec2 anchorMin_ = anchor::kCenter;
    Vec2 anchorMax_ = anchor::kCenter;
    Vec2 pivot_ = anchor::kCenter;
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    Vec2 size_{0};
};

}  // namespace vorl
