#pragma once

#include <span>
#include <string_view>

#include "mapcheck/grid.h"
#include "playtest/playtest.h"

namespace vorl {

/// No simulated player swipes faster, in seconds: a person could not.
inline constexpr double kSwipeGap = 0.2;

struct TimedSwipe {
    /// The run's age when the finger comes down.
    double time = 0;
    Cell direction{0};
};

/// "up", "down", "left" or "right".
std::string_view NameOf(Cell direction);

/// Makes one swipe as a real touch, and plays on until the next may follow: `kSwipeGap` has passed
/// and the hero has landed, or the run has ended. Returns the cell of the landing.
Cell Dash(Playtest& game, Cell direction);

/// Plays until the run is that old, or has ended.
void PlayUntil(Playtest& game, double age);

/// Makes each swipe at its time, or as soon after it as the run takes swipes. Stops when it ends.
void PlaySwipes(Playtest& game, std::span<const TimedSwipe> swipes);

}  // namespace vorl
