#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/timer.h"
#include "level/run/run_part.h"

namespace vorl {

struct SnakeLine;

/// Sends snakes across the shaft. The timer first forces snake sections; the lines are traced
/// through them once the hero gets there.
class SnakeWaves : public RunPart {
public:
    using RunPart::RunPart;

    Countdown snakeCooldown;
    /// A series of waves is pending, and the climb is fed snake sections.
    bool generateSnakesSections = false;

    /// Sets the timer from the current zone's numbers.
    void Arm();
    void UpdateTimer();
    void UpdateSnake();

    void AddSnakes(std::vector<SnakeLine> sLines) const;
    void RemoveSnakes();

    /// The line along which a snake would cross the shaft through `centre`; none without a wall.
    static std::optional<SnakeLine> TraceLine(Vec2 centre, Vec2 direction);

private:
    /// The next wave is traced when the hero reaches this height.
    float waveHeight_ = 0;
    int wavesLeft_ = 0;
};

}  // namespace vorl
