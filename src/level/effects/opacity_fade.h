#pragma once

#include "engine/core/timer.h"

namespace vorl {

/// A fade from one opacity to another; its owner chooses the curve.
class OpacityFade {
public:
    void Start(float from, float to, float seconds) {
        from_ = from;
        to_ = to;
        // A fade of no length still gets the one frame that writes its target.
        seconds_ = time_.left = seconds > kShortest ? seconds : kShortest;
    }
    void Stop() { time_.left = 0; }
    bool running() const { return time_.running(); }

    /// Advances by a frame and returns the share of the time that has passed.
    float Advance() {
        time_.Tick();
        return 1 - time_.left / seconds_;
    }
    float OpacityAt(float share) const { return from_ + (to_ - from_) * share; }

private:
    static constexpr float kShortest = 1e-6f;

    Countdown time_;
    float seconds_ = 1;
    float from_ = 1;
    float to_ = 1;
};

}  // namespace vorl
