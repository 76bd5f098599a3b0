#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "playtest/frame_stats.h"

namespace vorl {

/// A command did not come off, or the game reported a fault.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    /// Such as `GameScenes`.
    std::function<std::vector<Template>()> scenes;
    /// When it is empty, a temporary folder is used.
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    Vec2 screenSize{480, 854};
    int fps = 60;
    /// Seconds since 1970, with their fraction.
    double utc = 1'800'000'000;
    /// Seconds that local time is ahead of UTC: the device's time zone.
    int utcOffset = 0;
    /// No time zone lies farther from UTC.
    static constexpr int kMostUtcOffset = 14 * 3600;
    std::string systemLanguage = "English";
    /// Whether the game's log is shown on standard error.
    bool trace = false;
    /// Whether each frame is shown in a real window, as many a second as `fps`, for measuring.
    bool window = false;
    /// Where commands print.
    std::ostream* out = &std::cout;
};

/// A game without window or sound device, on a virtual clock. No frame runs until one is asked for.
/// Commands (see script.h) are written against this class.
class Playtest {
public:
    /// How long a wait lasts unless it is told otherwise, in seconds of game time.
    static constexpr double kPatience = 30;

    explicit Playtest(PlaytestOptions options);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    /// Each of these throws as soon as the game has reported a fault.
    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// False when the time is up first. It runs the very first frame before it asks.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    /// Runs the very first frame, unless it has run.
    void Begin();
    /// Shows frames that are only filled, with no game frame between them, for so long: the least
    /// that a frame in the window can cost. Throws without a window.
    void ShowFilledFrames(double seconds);

    /// Touches a screen pixel, counted from the lower left corner, and lets go.
    void Tap(Vec2 point);
    /// Runs frames until the game has seen all of the input that was fed in.
    void DeliverInput();

    /// Moves the device's clock without running a frame.
    void SkipClock(double seconds) { skipped_ += seconds; }
    /// Moves the device to another time zone, for this launch and the next.
    void SetUtcOffset(int seconds);
    /// Sends the game to the background for so long, and runs a frame once it is back.
    void Minimise(double seconds);
    /// Records the sound until the game ends.
    void Record(const std::filesystem::path& file);

    /// Quits, and starts again on the same data.
    void Restart();
    /// Quits as the player would, and throws on a fault in doing so.
    void Quit();

    Engine& engine() { return engine_.value(); }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    double frameTime() const { return 1.0 / options_.fps; }
    std::ostream& out() const { return *options_.out; }
    FrameStats& stats() { return stats_; }
    /// For the choices of simulated players; the game's own stream is left alone.
    RandomStream& random() { return random_; }

private:
    void Launch();
    /// Shows the frame in the window, and waits for the time of the next.
    void Show(const DrawList& list);
    void RemoveTemporaryData() const;

    PlaytestOptions options_;
    bool temporaryData_;
    std::optional<Engine> engine_;
    std::optional<Window> window_;
    FramePacer pacer_;
    std::int64_t frames_ = 0;
    double skipped_ = 0;
    std::filesystem::path recording_;
    FrameStats stats_;
    RandomStream random_;
};

}  // namespace vorl
