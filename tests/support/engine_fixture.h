#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/scene/world.h"

namespace vorl {

/// A game without window, sound device or scenes, on a virtual clock, with the baked assets and
/// with preferences in memory. A fault that the test leaves untaken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr std::int64_t kStartUtc = 1'800'000'000;

    EngineTest() { StartEngine(); }
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// False when the time is up first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Touches a screen pixel and lets go, over two frames.
    void Tap(Vec2 point);

    /// Starts anew with an empty, temporary data folder, which it returns.
    std::filesystem::path UseDataDir();
    /// Ends the game and starts another. With a data folder, saves carry over.
    void Restart();

    std::optional<Engine> engine;
    double frameTime = 1.0 / 60;
    /// The device's clock. Frames advance it; a test may set it.
    double utc = kStartUtc;
    std::vector<std::string> log;
    /// Of `log`, the lines written at error level.
    std::vector<std::string> errors;

private:
    void StartEngine();
    void StopEngine();

    std::filesystem::path dataDir_;
};

}  // namespace vorl
