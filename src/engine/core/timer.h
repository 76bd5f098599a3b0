#pragma once

#include "engine/core/time.h"

namespace vorl {

/// Counts a period down again and again. The overshoot carries over, so the beat does not drift.
struct RepeatingTimer {
    float period = 1;
    float left = period;

    void Restart() { left = period; }

    /// True when the period ran out in this frame or step.
    bool Tick(float elapsed = Time::delta()) {
        left -= elapsed;
        if (left > 0) return false;
        left += period;
        return true;
    }
};

/// Counts down once and rests at 0.
struct Countdown {
    float left = 0;

    bool running() const { return left > 0; }

    /// True in the frame or step in which it runs out.
    bool Tick(float elapsed = Time::delta()) {
        if (!running()) return false;
        left = left > elapsed ? left - elapsed : 0;
        return !running();
    }
};

}  // namespace vorl
