#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorl {

class DrawList;
class Graphic;

/// The root of a tree of graphics, drawn over the camera's view in sibling order. Canvas space has
/// its origin at the screen's centre and 100 units to a world unit; it neither moves nor shakes
/// with the camera. A canvas without a size takes the whole view's.
class Canvas : public Component {
public:
    /// Higher is drawn later and touched first; the layer counts before the order.
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// The whole screen, in canvas units.
    static Vec2 viewSize();
    /// Screen points are pixels from the lower left corner.
    static Vec2 FromScreen(Vec2 point);
    static Vec2 ToScreen(Vec2 point);

    /// The topmost touch target at a point of canvas space, or null.
    static Graphic* HitTest(Vec2 point);

    static void DrawAll(DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Confines the drawing and the touches of its object and its children to the object's rectangle.
class ClipRect : public Component {};

}  // namespace vorl
