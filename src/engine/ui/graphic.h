#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace vorl {

class DrawList;

/// Something drawn in its object's rectangle on a canvas.
class Graphic : public Component {
public:
    Color color;
    /// Whether it catches touches, and so keeps them from whatever lies beneath, even when
    /// transparent.
    bool touchTarget = false;

    bool Covers(Vec2 canvasPoint) const {
        const Pose& pose = object().worldPose();
        return pose.scale.x * pose.scale.y != 0 &&
               object().rect().localBounds().Contains(pose.ToInner(canvasPoint));
    }

    virtual void Draw(DrawList& list) const = 0;
};

}  // namespace vorl
