/*
 * Runs a script of commands against the game, or against an empty scene. The options are bound to
 * variables that hold the user's values only after parsing, so the work that depends on them is in
 * the callback given to RunProgram. There the size is parsed and the scenes are settled before
 * Playtest is built from the options; then the script runs, from a file or standard input.
 */
#include <fmt/format.h>

#include "app/scenes.h"
#include "engine/host/command_line.h"
#include "engine/host/screen_size.h"
#include "playtest/script.h"

int main(int argc, char** argv) {
    using namespace vorl;

    PlaytestOptions options{.scenes = GameScenes};
    std::string size = "480x854";
    std::string script;

    CLI::App app("Plays Vorl from a script, without a window, on a virtual clock.", "playtest");
    app.footer(DescribeCommands);
    // Must precede the options, which copy these defaults when they are added. It makes the help
    // show each variable's initial value.
    app.option_defaults()->always_capture_default();
    app.add_option("SCRIPT", script, "A file of commands; - reads standard input")->required();
    app.add_option("--data-dir", options.dataDir, "Saves and settings; temporary unless given");
    app.add_option("--seed", options.seed, "Of the random numbers");
    app.add_option("--size", size, "The screen, in pixels")->type_name("WxH");
    // Both ends are allowed.
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 1000));
    app.add_option("--utc", options.utc, "The clock at the start, in seconds since 1970")
        ->type_name("SECONDS")
        ->default_str(fmt::format("{}", options.utc));
    // Negative values lie behind UTC; 3600 is one hour ahead.
    app.add_option("--utc-offset", options.utcOffset,
                   "The time zone: how far local time is ahead of UTC")
        ->type_name("SECONDS")
        ->check(CLI::Range(-PlaytestOptions::kMostUtcOffset, PlaytestOptions::kMostUtcOffset));
    app.add_option("--language", options.systemLanguage, "The system's language");
    app.add_flag("--trace", options.trace, "Show the game's log on standard error");
    bool empty = false;
    app.add_flag("--empty", empty,
                 "Load an empty scene in place of the game: a bare frame loop, to measure against");
    app.add_flag("--window", options.window,
                 "Show the frames in a window, in real time, to measure drawing");

    return RunProgram(app, argc, argv, [&] {
        options.screenSize = ParseScreenSize(size);
        // The replacement has one template, whose builder adds nothing.
        if (empty) {
            options.scenes = [] { return std::vector{Template{"Empty", [](SceneObject&) {}}}; };
        }
        Playtest game(options);
        if (script == "-") {
            RunScript(game, std::cin, "stdin");
        } else {
            RunScriptFile(game, script);
        }
        // An exception from the script skips this, so only a script that ran to its end quits this
        // way.
        game.Quit();
    });
}
