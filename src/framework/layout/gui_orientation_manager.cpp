/*
 * Watches how the device or the screen is turned and, on a change, makes the design resolution
 * match and raises an event. CheckOrientation runs on waking and on each frame, compares with the
 * last orientation seen, and passes a change through Follow to RotateTo. The current rotation and
 * the event are shared per game.
 */
#include "framework/layout/gui_orientation_manager.h"

#include "engine/device/device.h"
#include "framework/layout/size_helper_settings.h"

namespace vorl {
namespace {

using Rotation = GUILayouterRotationType;

struct RotationState {
    std::optional<Rotation> current;
    Event<Rotation> changed;
};

bool IsScreenWide() {
    const Vec2 screen = Device::current().screenSize;
    return screen.x > screen.y;
}

}  // namespace

Rotation GUIOrientationManager::CurrentRotationType() {
    auto& current = PerGame<RotationState>().current;
    if (!current) current = IsScreenWide() ? Rotation::Landscape : Rotation::Portrait;
    return *current;
}

Event<Rotation>& GUIOrientationManager::OnDeviceOrientationChanged() {
    return PerGame<RotationState>().changed;
}

void GUIOrientationManager::CheckOrientation() {
    const DeviceAttitude& attitude = DeviceAttitude::current();
    if (attitude.autorotateTo.empty()) {
        const Orientation screen = attitude.screen.value_or(
            IsScreenWide() ? Orientation::LandscapeLeft : Orientation::Portrait);
        if (std::exchange(lastScreenOrientation_, screen) != screen) Follow(screen);
    } else if (std::exchange(lastDeviceOrientation_, attitude.device) != attitude.device &&
               attitude.autorotateTo.contains(attitude.device)) {
        // The attitude is remembered even when it is not permitted, so it is not followed later
        // merely because it becomes permitted.
        Follow(attitude.device);
    }
}

void GUIOrientationManager::OnWake() {
    SingletonBehaviour::OnWake();
    CheckOrientation();
}

void GUIOrientationManager::Follow(Orientation orientation) {
    using enum Orientation;
    // Unknown, FaceUp and FaceDown match neither line, so a device laid flat keeps its rotation.
    if (orientation == Portrait || orientation == PortraitUpsideDown) RotateToPortrait();
    if (orientation == LandscapeLeft || orientation == LandscapeRight) RotateToLandscape();
}

void GUIOrientationManager::RotateTo(Rotation rotation) {
    SizeHelperSettings& settings = *SizeHelperSettings::Instance();
    if ((settings.baseWidth > settings.baseHeight) != (rotation == Rotation::Landscape)) {
        std::swap(settings.baseWidth, settings.baseHeight);
    }
    // Set before the event is raised, as a listener that asks for the current rotation must get
    // the new one.
    PerGame<RotationState>().current = rotation;
    OnDeviceOrientationChanged().Raise(rotation);
}

}  // namespace vorl
