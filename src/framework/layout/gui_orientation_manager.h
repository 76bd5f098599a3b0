#pragma once

#include <optional>
#include <set>

#include "engine/core/event.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

enum class GUILayouterRotationType { Both, Portrait, Landscape };

enum class Orientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

/// How the machine is held. A host with a sensor keeps it up to date; a desktop leaves it alone.
struct DeviceAttitude {
    static DeviceAttitude& current() { return PerGame<DeviceAttitude>(); }

    Orientation device = Orientation::Unknown;
    /// That of the picture. Without one, the screen's shape tells.
    std::optional<Orientation> screen;
    /// Those in which the picture may follow the device.
    std::set<Orientation> autorotateTo;
};

/// Turns the design resolution with the device, and tells the root layouters.
class GUIOrientationManager : public SingletonBehaviour<GUIOrientationManager> {
public:
    /// Never `Both`: until the first turn it goes by the screen's shape.
    static GUILayouterRotationType CurrentRotationType();
    /// Also raised by a half turn, which keeps the rotation type.
    static Event<GUILayouterRotationType>& OnDeviceOrientationChanged();

    void RotateToPortrait() { RotateTo(GUILayouterRotationType::Portrait); }
    void RotateToLandscape() { RotateTo(GUILayouterRotationType::Landscape); }
    /// Follows the device where that is permitted at all, and else the screen.
    void CheckOrientation();

protected:
    void OnWake() override;

private:
    void OnFrame() override { CheckOrientation(); }
    void Follow(Orientation orientation);
    static void RotateTo(GUILayouterRotationType rotation);

    Orientation lastDeviceOrientation_ = Orientation::Unknown;
    Orientation lastScreenOrientation_ = Orientation::Unknown;
};

}  // namespace vorl
