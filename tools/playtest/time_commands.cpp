/*
 * Script commands that move time, each a thin layer over a method of Playtest. The waits run real
 * game frames, filled shows frames without running the game, and skip-clock only shifts the
 * device's clock. Arguments are turned into numbers here, and what cannot be met is thrown as a
 * PlaytestError.
 */
#include <cmath>

#include <fmt/format.h>

#include "playtest/command.h"
#include "playtest/objects.h"

namespace vorl {
namespace {

void PassTime(Playtest& game, const Arguments& arguments) {
    game.Wait(arguments.Seconds(0));
}

void AwaitPresence(Playtest& game, const Arguments& arguments, bool present) {
    const double patience = arguments.size() > 1 ? arguments.Seconds(1) : Playtest::kPatience;
    // With `present` true this waits for the search to find something, with false for it to find
    // nothing. The path is searched anew before each frame, so objects may come and go meanwhile.
    if (game.WaitUntil([&] { return FindByPath(arguments[0]).empty() != present; }, patience)) {
        return;
    }
    throw PlaytestError(fmt::format("{} there after {} s", present ? "not" : "still", patience));
}

void Until(Playtest& game, const Arguments& arguments) {
    AwaitPresence(game, arguments, true);
}

void Gone(Playtest& game, const Arguments& arguments) {
    AwaitPresence(game, arguments, false);
}

void Filled(Playtest& game, const Arguments& arguments) {
    game.ShowFilledFrames(arguments.Seconds(0));
}

void SkipClock(Playtest& game, const Arguments& arguments) {
    game.SkipClock(arguments.Number(0));
}

void SetUtcOffset(Playtest& game, const Arguments& arguments) {
    const double offset = arguments.Number(0);
    // Allows whole seconds up to 50400 either way: -18000 passes, while 50401 and 0.5 are refused.
    // Checked before the cast, which is therefore exact.
    if (std::abs(offset) > PlaytestOptions::kMostUtcOffset || offset != std::floor(offset)) {
        throw PlaytestError(fmt::format("no time zone is {} s from UTC", offset));
    }
    game.SetUtcOffset(static_cast<int>(offset));
}

void Minimise(Playtest& game, const Arguments& arguments) {
    game.Minimise(arguments.Seconds(0));
}

void Restart(Playtest& game, const Arguments& /*arguments*/) {
    game.Restart();
}

}  // namespace

Commands TimeCommands() {
    return {
        {"wait S", "Let S seconds pass", PassTime},
        {"until NAME [S]", "Wait for the object, 30 s at most by default", Until},
        {"gone NAME [S]", "Wait until there is no such object", Gone},
        {"filled S", "Show S seconds of frames that are only filled, in the window", Filled},
        {"skip-clock S", "Move the device's clock, without running a frame", SkipClock},
        {"utc-offset S", "Move the device to the time zone S seconds ahead of UTC", SetUtcOffset},
        {"minimise S", "Send the game to the background for S seconds", Minimise},
        {"restart", "Quit, and start again on the same data", Restart},
    };
}

}  // namespace vorl
