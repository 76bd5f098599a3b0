#pragma once

#include "engine/scene/component.h"
#include "framework/layout/layout_cell_handler.h"

namespace vorl {

class BoxCollider;
class GUILayoutCell;
class vexaBaseSprite;
class vexaUIScrollView;

/// Gives a box collider the size of its slot, or the size and the place of another cell's.
class GUICellColliderSetter : public Component, public ILayoutCellHandler {
public:
    Handle<GUILayoutCell> rePositionPlace;
    /// The own object's, unless another is set.
    Handle<BoxCollider> settedCollider;
    float sizeMultiplier = 1;

    void RepositionForCell(const LayoutCellInfo& info) override;
};

/// Gives a box collider a share of its slot's width and height.
class ColliderResizer : public Component, public ILayoutCellHandler {
public:
    float yCoof = 1;
    float xCoof = 1;
    /// The own object's, unless another is set.
    Handle<BoxCollider> settedCollider;

    void RepositionForCell(const LayoutCellInfo& info) override;
};

/// Moves a bar along the track between two objects as a view scrolls. The track is measured
/// whenever the layout changes.
class SimpleScrollBar : public Component, public ILayoutCellHandler {
public:
    Handle<vexaUIScrollView> scrollView;
    Handle<SceneObject> beginTransform;
    Handle<SceneObject> endTransform;
    Handle<vexaBaseSprite> barSprite;
    /// For content that moves up or to the right as it scrolls on.
    bool isInversed = false;

    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void OnEnable() override;

private:
    /// From 0 to 1.
    float Progress() const;
    void UpdatePosition();

    Vec2 directionVector_{1, 0};
    /// How far the bar's centre can travel.
    float scrollLength_ = 0;
    float barHalfSize_ = 0;
};

}  // namespace vorl
