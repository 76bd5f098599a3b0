#pragma once

#include <cstddef>

#include "engine/core/color.h"

namespace vorl {

/// A colour that eases from target to target in phases of equal length.
class ColorCycle {
public:
    ColorCycle(float phaseTime, std::size_t phaseCount)
        : phaseTime_(phaseTime), phaseCount_(phaseCount) {}

    Color color;

    /// Each cycle heads for `main`, and in its last phase for `accent`. Targets are taken only when
    /// a phase begins.
    void Update(Color main, Color accent);
    /// Makes the next update begin a new phase.
    void CutPhase() { restTime_ = 0; }

private:
    float phaseTime_;
    std::size_t phaseCount_;
    std::size_t phase_ = 0;
    float restTime_ = 0;
    Color start_;
    Color target_;
};

}  // namespace vorl
