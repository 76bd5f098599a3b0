#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/player/swipes.h"

namespace vorl {

/// The swipes of a full run of one story stage: to the exit with three stars and every dot,
/// without shield or revive. Its text has `// comments`, a line `map FINGERPRINT`, and lines such
/// as `2.550 right`.
struct Solution {
    /// No swipe comes earlier, which leaves a script time for the intro.
    static constexpr double kStartTime = 2.5;

    /// Throws a `PlaytestError` that names the line.
    static Solution Read(const std::filesystem::path& file);
    /// The one that was recorded for exactly this map, whatever its number is now. Throws when
    /// assets/maps/solutions holds none.
    static Solution For(const StageInfo& stage);

    static std::string FingerprintOf(const StageInfo& stage);
    /// Makes the stage's random choices, such as where monkeys appear, the recorded ones.
    static void FixChance();

    std::string ToText() const;
    /// Plays the running stage, through its lesson if it has one, up to the touch of the exit.
    /// Throws unless that was a full run.
    void Replay(Playtest& game) const;
    /// The same, whatever comes of it.
    void Attempt(Playtest& game) const;

    std::string fingerprint;
    std::vector<TimedSwipe> swipes;
};

}  // namespace vorl
