/*
 * Hosts the game's engine on a clock that moves only with frames and explicit skips. Launch builds
 * the device and starts the engine. RunFrames is the one place that advances the game, so the
 * waits, input and commands all go through it and meet its check for faults. The options, the
 * frame count and the skipped seconds outlive a restart, while the engine is replaced.
 */
#include "playtest/playtest.h"

#include <cmath>
#include <cstdlib>

#include <SDL2/SDL_events.h>
#include <fmt/format.h>

#include "data/saved_check.h"
#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/host/machine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace vorl {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the name must be a string of our own that can be
    // written to.
    std::string name = std::filesystem::temp_directory_path() / "vorl-playtest-XXXXXX";
    if (!mkdtemp(name.data())) throw PlaytestError("cannot create a temporary folder");
    return name;
}

void ThrowOnFaults() {
    const std::vector<std::string> faults = Console::TakeFaults();
    if (!faults.empty()) throw PlaytestError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

// `options_` is declared first, so the later initialisers can read it once the parameter has been
// moved from. The players' stream gets the inverted seed, to differ from the engine's, which gets
// the seed itself.
Playtest::Playtest(PlaytestOptions options)
    : options_(std::move(options)),
      temporaryData_(options_.dataDir.empty()),
      random_(~options_.seed) {
    if (temporaryData_) options_.dataDir = MakeTemporaryFolder();
    try {
        Launch();
        if (options_.window)
            window_.emplace(WindowOptions{.title = "Vorl", .size = options_.screenSize});
    } catch (...) {
        // The destructor does not run when a constructor throws, so the folder has to be removed
        // here.
        RemoveTemporaryData();
        throw;
    }
}

Playtest::~Playtest() {
    // The sound that led up to a failure is worth keeping too.
    if (!recording_.empty()) Guarded([this] { AudioDevice::SaveRecording(recording_); });
    // The engine goes before its data folder does.
    engine_.reset();
    RemoveTemporaryData();
}

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted before the frame runs, so at 60 fps the first frame already sees the device's
        // clock 1/60 s on.
        ++frames_;
        const double start = FrameStats::CpuMilliseconds();
        engine().RunFrame(frameTime());
        stats_.Add(FrameStats::CpuMilliseconds() - start, engine().drawList().drawCalls());
        if (window_) Show(engine().drawList());
        ThrowOnFaults();
    }
}

void Playtest::Show(const DrawList& list) {
    const double start = FrameStats::ProcessCpuMilliseconds();
    // A list that Paint turns down is neither presented nor counted as painting, yet still takes
    // up its time in the pacing below.
    if (window_->Paint(list)) {
        stats_.AddPainting(FrameStats::ProcessCpuMilliseconds() - start);
        window_->Present();
    }
    // The window's events go unread, but must not pile up.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pacer_.NextFrame(options_.fps);
}

void Playtest::ShowFilledFrames(double seconds) {
    if (!window_) throw PlaytestError("there is no window; it needs --window");
    Begin();
    for (auto frame = std::lround(seconds * options_.fps); frame > 0; --frame) {
        DrawList list;
        // Another colour each frame, or the painter would paint nothing.
        list.Clear(options_.screenSize, frame % 2 == 0 ? kBlack : kWhite);
        Show(list);
    }
}

void Playtest::Wait(double seconds) {
    // Rounds to whole frames: at 60 fps, 0.01 s is one frame and 0.008 s is none.
    RunFrames(static_cast<int>(std::lround(seconds * options_.fps)));
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Begin();
    // The condition is asked before the budget is checked, so what comes true in the last frame
    // still counts. Zero seconds asks just once.
    for (auto framesLeft = std::lround(seconds * options_.fps); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Playtest::Begin() {
    // Asks the engine's clock, as `frames_` keeps counting through a restart.
    if (Time::frame() == 0) RunFrames();
}

void Playtest::Tap(Vec2 point) {
    Input::current().Press(0, point);
    Input::current().Release(0, point);
    DeliverInput();
}

void Playtest::DeliverInput() {
    while (Input::current().pending()) RunFrames();
}

void Playtest::Minimise(double seconds) {
    Begin();
    engine().setForeground(false);
    // Skipped while the game is in the background, so the clock already shows the later time when
    // the game returns.
    SkipClock(seconds);
    engine().setForeground(true);
    RunFrames();
}

void Playtest::SetUtcOffset(int seconds) {
    options_.utcOffset = seconds;
    if (engine_) Device::current().utcOffset = seconds;
}

void Playtest::Record(const std::filesystem::path& file) {
    // A recording under way is written to its own file before a new one starts.
    if (!recording_.empty()) AudioDevice::SaveRecording(recording_);
    AudioDevice::StartRecording();
    // A file that cannot be written fails now, not at the end.
    AudioDevice::SaveRecording(file);
    recording_ = file;
}

void Playtest::Restart() {
    Quit();
    // As on a real machine, the next launch draws other numbers.
    ++options_.seed;
    Launch();
}

void Playtest::Quit() {
    // The exchange empties `recording_` before the saving starts, so the destructor will not save
    // again, even if this throws.
    if (!recording_.empty()) AudioDevice::SaveRecording(std::exchange(recording_, {}));
    // Cleared while the engine still exists, so faults from tearing down the scene can be
    // collected before the engine goes.
    World::current().Clear();
    ThrowOnFaults();
    engine_.reset();
}

void Playtest::Launch() {
    Device device;
    device.utcNow = [this] {
        // With 90 frames at 60 fps and 10 s skipped, this is `utc` + 11.5. The captured `this`
        // stays valid because a Playtest can be neither copied nor moved.
        return options_.utc + static_cast<double>(frames_) / options_.fps + skipped_;
    };
    device.utcOffset = options_.utcOffset;
    device.systemLanguage = options_.systemLanguage;
    device.screenSize = options_.screenSize;
    device.assetsDir = FindAssetsDir("vorl");
    device.dataDir = options_.dataDir;
    device.preferenceCheck = SavedCheck();
    device.openUrl = [this](const std::string& url) { out() << "open " << url << '\n'; };

    engine_.emplace(std::move(device), options_.seed);
    if (options_.trace) {
        Console::setSink([](LogLevel level, std::string_view line) {
            fmt::print(stderr, "[{:8.3f}] {}\n", Time::unscaledNow(), LogLine(level, line));
        });
    }
    // Comes after the sink is set, so the trace includes what is logged during the start.
    engine_->Start(options_.scenes());
}

void Playtest::RemoveTemporaryData() const {
    // The error code keeps remove_all from throwing inside the destructor or the constructor's
    // handler. A folder that the caller named is left alone.
    std::error_code ignored;
    if (temporaryData_) std::filesystem::remove_all(options_.dataDir, ignored);
}

}  // namespace vorl
