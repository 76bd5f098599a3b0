#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorl {

class DrawList;

/// Something that the camera sees. Live renderers are drawn by sorting layer, then sorting order,
/// then from far to near, then in the order they became live.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// A renderer that draws for this one and others, once, in the turn of the first of them.
    Handle<const Renderer> drawnBy;

    /// Adds triangles at the object's `drawnPose`.
    virtual void Draw(DrawList& list) const = 0;
    /// A quick test that spares the sorting and drawing of what is far from the world area.
    virtual bool MayShowIn(const Rect& /*area*/) const { return true; }
    /// Called for every renderer in view before any of them draws.
    virtual void AddMasks() const {}

    /// Every live renderer, the first to be drawn first.
    static std::vector<Renderer*> InDrawingOrder();
    /// Draws every live renderer that may show in the area, in order.
    static void DrawAll(DrawList& list, const Rect& area);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Fills the shared queue with the live renderers that may show in the area, if one is given.
    static void Sort(const Rect* area);

    /// Where this renderer stands among the live ones, and how many became live before it.
    std::size_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace vorl
