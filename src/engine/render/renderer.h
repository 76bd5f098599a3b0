#pragma once

#include "engine/scene/component.h"

namespace vorl {

class DrawList;

/// Something that the camera sees. Live renderers are drawn by sorting layer, then sorting order,
/// then from far to near, then in the order they became live.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Adds triangles at the object's `drawnPose`.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorl
