#pragma once

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"

namespace vorl {

/// A reading of the player's energy. A display reads the wait from the clock again each frame, so
/// that it shows no more than is left however the clock has moved.
struct EnergyStock {
    static EnergyStock Read() {
        return {dm().energyCount(), dm().energyMax(), dm().timeToNextEnergy()};
    }

    bool full() const { return count >= max; }
    /// Answers whether the next unit is due.
    bool ReadWait() {
        timeToNext = dm().timeToNextEnergy();
        return timeToNext <= 0;
    }
    /// A fresh reading is cut to whole seconds; a running one is rounded, halves to even.
    int wholeSeconds() const { return std::max(0, static_cast<int>(timeToNext)); }
    int nearestSecond() const { return std::max(0, static_cast<int>(std::lrint(timeToNext))); }

    int count = -1;
    int max = 0;
    float timeToNext = 0;
};

}  // namespace vorl
