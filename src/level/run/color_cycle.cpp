/*
 * Eases one colour through timed phases, opening the next in the same update that finishes the
 * last.
 */
#include "level/run/color_cycle.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/animation/animator2d.h"

namespace vorl {

void ColorCycle::Update(Color main, Color accent) {
    if (restTime_ > 0) {
        restTime_ = std::max(restTime_ - Time::delta(), 0.0f);
        const float wayLeft =
            Animator2d::ProgressFactorWithTime(restTime_ / phaseTime_, Easing::easeInOut);
        color = Lerp(target_, start_, wayLeft);
    }
    if (restTime_ > 0) return;

    phase_ = (phase_ + 1) % phaseCount_;
    restTime_ = phaseTime_;
    // Starting from the current colour avoids a jump when CutPhase ends a phase halfway.
    start_ = color;
    target_ = phase_ == 0 ? accent : main;
}

}  // namespace vorl
