/*
 * Turns the command line into a running game. main binds the options to one Flags object and hands
 * RunProgram two callbacks: one plays, the other tells of a failure in a message box. Play fills
 * in the Device first, because the log, the engine and the window are all made from it. It then
 * starts the scenes and enters the main loop.
 */
#include <memory>
#include <random>
#include <string>

#include "app/scenes.h"
#include "data/saved_check.h"
#include "engine/audio/audio_device.h"
#include "engine/host/command_line.h"
#include "engine/host/engine.h"
#include "engine/host/machine.h"
#include "engine/host/main_loop.h"
#include "engine/host/message_box.h"
#include "engine/host/screen_size.h"
#include "engine/host/window.h"
#include "engine/resources/resources.h"
#include "engine/storage/log_file.h"

namespace vorl {
namespace {

constexpr std::string_view kFolderName = "vorl";
/// Not the window's title, which tests look for.
constexpr const char* kFailureTitle = "Vorl: cannot start";
constexpr std::uintmax_t kLogCapacity = 1 << 20;

constexpr const char* kControls =
    "Swipe with the mouse, the arrow keys or WASD. Double-click or press Space for a shield.\n"
    "Escape pauses, or goes back.";

// The initial values are the defaults: an option that is not given leaves its field alone.
struct Flags {
    std::string size = "480x854";
    bool fullscreen = false;
    std::string dataDir;
};

// The sink's lambda shares ownership of the log, so the log outlives this function for as long as
// the console keeps the sink.
void KeepLog(const std::filesystem::path& file) {
    const auto log = std::make_shared<LogFile>(file, kLogCapacity);
    Console::setSink(
        [log](LogLevel level, std::string_view line) { log->Append(LogLine(level, line)); },
        /*showAlerts=*/true);
}

/// Started from a menu, the game has no terminal to say why it stops.
void ShowFailure(std::string line) {
    if (!HasDisplay()) return;
    // A sentence in a box, where the terminal's line reads as a continuation of "vorl: ".
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') {
        // Moves one ASCII letter: 'c' is 99, and 99 - 97 + 65 gives 67, 'C'. A line that starts
        // with anything else is shown as it stands.
        line[0] = static_cast<char>(line[0] - 'a' + 'A');
    }
    ShowMessageBox(MessageKind::Error, kFailureTitle, line);
}

void Play(const Flags& flags) {
    Device device = RealDevice();
    device.appVersion = VORL_VERSION;
    device.screenSize = ParseScreenSize(flags.size);
    device.assetsDir = FindAssetsDir(kFolderName);
    device.dataDir = flags.dataDir;
    // An empty --data-dir counts as none given.
    if (device.dataDir.empty()) device.dataDir = DefaultDataDir(kFolderName);
    device.preferenceCheck = SavedCheck();

    // Needs the settled data directory, and comes before the engine so that console lines written
    // while the engine and window are made reach the file.
    KeepLog(device.dataDir / "vorl.log");
    Engine engine(device, std::random_device()());
    Window window({.title = "Vorl", .size = device.screenSize, .fullscreen = flags.fullscreen});
    window.setIcon(*Resources::GetSprite("app/icon"));
    if (!AudioDevice::OpenHardware()) Console::Alert("no sound device: playing without sound");

    engine.Start(GameScenes());
    RunMainLoop(engine, window);
}

}  // namespace
}  // namespace vorl

int main(int argc, char** argv) {
    vorl::Flags flags;
    CLI::App app("Vorl: dash from wall to wall, ahead of the lava.", "vorl");
    app.footer(vorl::kControls);
    // The adjacent literals are joined at compile time, so VORL_VERSION has to expand to a string
    // literal.
    app.set_version_flag("--version", "vorl " VORL_VERSION);
    app.add_option("--size", flags.size, "The window's size, from 9:21 to 3:4 (default: 480x854)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", flags.fullscreen, "Fill the display");
    app.add_option("--data-dir", flags.dataDir,
                   "Where saves and settings are kept (default: $XDG_DATA_HOME/vorl, else "
                   "~/.local/share/vorl)")
        ->type_name("DIR");
    return vorl::RunProgram(
        app, argc, argv, [&] { vorl::Play(flags); }, vorl::ShowFailure);
}
