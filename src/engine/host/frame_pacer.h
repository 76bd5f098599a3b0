#pragma once

#include <chrono>

namespace vorl {

/// Times the frames of a real window.
class FramePacer {
public:
    /// Sleeps if frames come quicker than `rate`, as they do where the display does not hold them
    /// back, and answers the seconds that the next frame stands for.
    double NextFrame(int rate);

    /// The time since the last frame does not count.
    void Restart() { last_ = due_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
    double usualLength_ = 0;
};

}  // namespace vorl
