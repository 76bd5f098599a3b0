#pragma once

#include "engine/scene/scene_object.h"

namespace vorl {

class RotorController;
class TimerWallController;

/// The revive marker: its pose is the hero's last landing. It is active only while the hero flies
/// back to it after a shield bounce.
class PlayerPrevStateController : public Component {
public:
    Handle<TimerWallController> onTimerWall;
    Handle<RotorController> onRotor;
};

/// Starts inactive.
Template PlayerPrevStateTemplate();

}  // namespace vorl
