#pragma once

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "engine/core/time.h"

namespace vorl {

/// A reading of the player's energy, which a display counts down by itself until it reads again.
struct EnergyStock {
    static EnergyStock Read() {
        return {dm().energyCount(), dm().energyMax(), dm().timeToNextEnergy()};
    }

    bool full() const { return count >= max; }
    /// Takes this frame off the wait, and answers whether the next unit is due.
    bool Tick() {
        timeToNext -= Time::delta();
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
