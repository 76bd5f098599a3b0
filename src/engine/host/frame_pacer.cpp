#include "engine/host/frame_pacer.h"

#include <cmath>
#include <thread>
#include <utility>

namespace vorl {
namespace {

/// A frame within this share of the usual length is taken to be shown for the usual length.
constexpr double kJitter = 0.25;
constexpr double kSmoothing = 0.1;

}  // namespace

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point due, Clock::time_point now,
                                                  Clock::duration beat) {
    const Clock::time_point next = due + beat;
    return next + beat < now ? now : next;
}

double FramePacer::NextFrame(int rate) {
    // Displays report 59.94 Hz as 59, and the cap must never be slower than the display.
    due_ = NextDue(due_, Clock::now(), Clock::duration(std::chrono::seconds(1)) / (rate + 1));
    std::this_thread::sleep_until(due_);

    const Clock::time_point now = Clock::now();
    const double measured = std::chrono::duration<double>(now - std::exchange(last_, now)).count();
    const bool steady = std::abs(measured - usualLength_) < kJitter * usualLength_;
    usualLength_ = steady ? std::lerp(usualLength_, measured, kSmoothing) : measured;
    return usualLength_;
}

}  // namespace vorl
