/*
 * Starts, steps and stops the game under test. StartEngine builds a device on the test's clock and
 * data folder and routes console lines into the test's lists; each frame then advances clock and
 * engine by the same amount. Where the data folder is replaced or removed, StopEngine runs first,
 * so that no running game loses its folder.
 */
#include "support/engine_fixture.h"

#include <unistd.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/input/input.h"

namespace vorl {

EngineTest::~EngineTest() {
    StopEngine();
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame already sees its new time.
        utc += frameTime;
        engine->RunFrame(frameTime);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounded, because a quotient such as 2.9 / (1 / 60) may fall just below 174 and would lose a
    // frame if cut off.
    RunFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time limit, so it may hold at once, without a frame, or
    // after the very last one.
    for (double waited = 0; !condition(); waited += frameTime) {
        if (waited >= seconds) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(Vec2 point) {
    Input::current().Press(0, point);
    Input::current().Release(0, point);
    RunFrames(2);
}

std::filesystem::path EngineTest::UseDataDir() {
    StopEngine();
    // The process id keeps test programs that run side by side out of each other's folders.
    dataDir_ = std::filesystem::temp_directory_path() / fmt::format("vorl-test-{}", getpid());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    StartEngine();
    return dataDir_;
}

void EngineTest::Restart() {
    StopEngine();
    StartEngine();
}

void EngineTest::StartEngine() {
    Device device;
    device.utcNow = [this] { return utc; };
    // Found from the executable, so the working directory does not matter.
    device.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets";
    device.dataDir = dataDir_;
    engine.emplace(std::move(device), 1);
    Console::setSink([this](LogLevel level, std::string_view line) {
        log.emplace_back(line);
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
}

void EngineTest::StopEngine() {
    if (!engine) return;
    // The world is cleared while the engine still exists, so that faults raised by the clearing
    // are also taken and fail the test.
    World::current().Clear();
    EXPECT_THAT(Console::TakeFaults(), testing::IsEmpty());
    engine.reset();
}

}  // namespace vorl
