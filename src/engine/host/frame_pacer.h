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

    using Clock = std::chrono::steady_clock;

    /// When the frame after one that was due at `due` is due. Frames keep to one beat, so a frame
    /// that ends late is made up by the next; only one more than a beat late starts the beat anew.
    static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now,
                                     Clock::duration beat);

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
    double usualLength_ = 0;
};

}  // namespace vorl
