#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorl {

class DrawList;

/// A full-screen pass, as a component beside the camera: drawn over the world and under the
/// canvases.
class ScreenPass : public Component {
public:
    /// The list's view is the screen in pixels, with (0, 0) at its lower left corner.
    virtual void Draw(DrawList& list, Vec2 screenSize) const = 0;
};

/// An orthographic view, centred on its object and turned with it.
class Camera : public Component {
public:
    /// The camera that woke last, or null.
    static Camera* main();

    /// Half the visible height, in world units.
    float orthographicSize = 1.4222f;
    Color background = kBlack;
    /// The scene's light. It tints all that the camera sees; white changes nothing.
    Color ambientLight = kWhite;
    /// The part of the screen, in fractions of it, outside which the world is masked with black.
    Rect viewport{0, 0, 1, 1};

    /// `orthographicSize` as the angle, in degrees, that it fills for an eye ten units away.
    float fieldOfView() const;
    void setFieldOfView(float degrees);

    /// Width over height.
    float aspect() const;
    /// Screen points are pixels from the lower left corner.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// The upright box around what the camera sees.
    Rect visibleArea() const;

protected:
    void OnWake() override;
};

}  // namespace vorl
