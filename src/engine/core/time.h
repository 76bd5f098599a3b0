#pragma once

#include <cstdint>

namespace vorl {

/// The game's clock, in seconds. It moves only when the engine runs a frame.
class Time {
public:
    static constexpr float kStep = 0.02f;
    /// A longer frame counts as this long, so that a stall does not fast-forward the game.
    static constexpr float kLongestFrame = 0.1f;

    /// The frame's scaled length, or `kStep` inside a physics step.
    static float delta();
    static float unscaledDelta();
    static double now();
    static double unscaledNow();
    static std::int64_t frame();

    static float scale();
    static void setScale(float scale);

    static bool inStep();
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    static float stepFraction();
    /// The next step comes a whole `kStep` from now, whatever the frames so far have left over.
    static void RestartSteps();

private:
    friend class World;

    static void BeginFrame(double seconds, bool suspended);
    /// Enters a physics step if one is due, and leaves the one before.
    static bool NextStep();
};

}  // namespace vorl
