#pragma once

#include "engine/scene/world.h"

namespace vorl {

/// The direction keys that are down in this frame. A press also draws a swipe (see gestures.h), so
/// that one too short to last until the next frame is not lost.
struct ArrowKeys {
    static ArrowKeys& held() { return PerGame<ArrowKeys>(); }

    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

}  // namespace vorl
