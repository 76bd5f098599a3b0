#pragma once

#include "engine/core/timer.h"
#include "level/run/run_part.h"

namespace vorl {

/// Sends monkeys down from the top of the screen, in groups of one to three.
class MonkeyWaves : public RunPart {
public:
    using RunPart::RunPart;

    Countdown monkeyCooldown;

    /// Sets the timer from the current zone's numbers.
    void Arm();
    void UpdateTimer();

    void AddMonkeys(int monkeyCount, float offsetX) const;
    void RemoveMonkeys() const;
};

}  // namespace vorl
