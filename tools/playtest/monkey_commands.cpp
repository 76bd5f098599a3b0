/*
 * Lets the monkey loose from a script and fails if it missed a place that the script names.
 */
#include <fmt/ranges.h>

#include "playtest/command.h"
#include "playtest/monkey/monkey.h"

namespace vorl {
namespace {

void LooseMonkey(Playtest& game, const Arguments& arguments) {
    Monkey monkey(game);
    monkey.Play(arguments.Count(0));
    // Printed before the check, so the counts are there even when a place was missed.
    game.out() << fmt::format("{}\n", monkey.visits());
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (!monkey.visits().contains(arguments[i]))
            throw PlaytestError("the monkey never came to " + arguments[i]);
    }
}

}  // namespace

Commands MonkeyCommands() {
    return {{"monkey N [PLACE]...", "N random inputs; print where they went, and check for places",
             LooseMonkey}};
}

}  // namespace vorl
