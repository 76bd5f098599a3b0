#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace vorl {

/// A component that can measure the unscaled time between two of its own calls.
class IgnoreTimeScale : public Component {
public:
    /// The unscaled clock at the last measurement.
    double realTime() const { return realTime_; }

    /// The seconds since the last call or since enabling, in whole ticks and 1 at most. What is
    /// less than a tick carries over.
    float UpdateRealDeltaTime() {
        realTime_ = Time::unscaledNow();
        const double elapsed =
            timeStarted_ ? std::max(realTime_ - lastRealTime_, 0.0) + carried_ : 0;
        carried_ = std::fmod(elapsed, kTick);
        StartMeasuring();
        return static_cast<float>(std::min(elapsed - carried_, 1.0));
    }

protected:
    void OnEnable() override { StartMeasuring(); }

private:
    static constexpr double kTick = 0.00001;

    void StartMeasuring() {
        timeStarted_ = true;
        lastRealTime_ = Time::unscaledNow();
    }

    double realTime_ = 0;
    double lastRealTime_ = 0;
    double carried_ = 0;
    bool timeStarted_ = false;
};

}  // namespace vorl
