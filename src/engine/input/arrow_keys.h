#pragma once

#include "engine/scene/world.h"

namespace vorl {

/// The direction keys that are being held down. The press itself draws a swipe (see gestures.h).
struct ArrowKeys {
    static ArrowKeys& held() { return PerGame<ArrowKeys>(); }

    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

}  // namespace vorl
