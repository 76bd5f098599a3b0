/*
 * Converts between screen pixels and the world for an orthographic camera, from its object's pose
 * and the screen's current size. Both point conversions use one pose, in opposite directions, so
 * they undo each other.
 */
#include "engine/render/camera.h"

#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

constexpr float kEyeDistance = 10;

struct MainCamera {
    Handle<Camera> camera;
};

Vec2 ScreenSize() {
    return Device::current().screenSize;
}

/// Takes screen pixels, counted from the screen's centre, into the world.
Pose ScreenPose(const Camera& camera) {
    // At an orthographic size of 5 on a screen 1000 pixels high, one pixel is 0.01 units.
    return {camera.object().position(), camera.object().angle(),
            Vec2(2 * camera.orthographicSize / ScreenSize().y)};
}

}  // namespace

Camera* Camera::main() {
    return PerGame<MainCamera>().camera;
}

float Camera::fieldOfView() const {
    // A size of 10 at this eye distance gives 90 degrees.
    return 2 * glm::degrees(std::atan(orthographicSize / kEyeDistance));
}

void Camera::setFieldOfView(float degrees) {
    orthographicSize = kEyeDistance * std::tan(glm::radians(degrees / 2));
}

float Camera::aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ScreenPose(*this).ToOuter(point - ScreenSize() / 2.0f);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ScreenPose(*this).ToInner(point) + ScreenSize() / 2.0f;
}

Rect Camera::visibleArea() const {
    const Vec2 half = Vec2(aspect(), 1) * orthographicSize;
    const float angle = object().angle();
    // Adds the reach of both half axes: half sizes of (3, 2) turned by 90 degrees reach (2, 3).
    const Vec2 reach = glm::abs(Rotate({half.x, 0}, angle)) + glm::abs(Rotate({0, half.y}, angle));
    return Rect::FromCorners(object().position() - reach, object().position() + reach);
}

void Camera::OnWake() {
    PerGame<MainCamera>().camera = this;
}

}  // namespace vorl
