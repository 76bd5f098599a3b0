/*
 * Breaks a running game in one way at a time and expects the monkey to stop with the matching
 * complaint. Each round starts a new Playtest, so one breakage cannot hide or cause the next, then
 * plays into a stage, applies the cause and lets frames run before the monkey looks.
 */
#include "playtest/monkey/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/saved.h"
#include "level/run/game_controller.h"
#include "playtest/script.h"
#include "screens/game_state_controller.h"

namespace vorl {
namespace {

/// The complaint about the closed gate must name this culprit and its file.
void ForgetToOpenTheGate() {
    GameStateController::instance()->setTouchesEnabled(false);
}

TEST(MonkeyTest, NoticesEachWayInWhichAGameCanBeBroken) {
    struct Breakage {
        void (*cause)();
        const char* complaint;
        /// An input might mend it by luck.
        int inputs = 0;
    };
    // The list's type is spelled out because bare braces give the compiler nothing to deduce it
    // from.
    for (const Breakage& breakage : std::initializer_list<Breakage>{
             {ForgetToOpenTheGate, "last by ForgetToOpenTheGate (monkey_test.cpp:"},
             {[] { gc()->setGamePaused(true); }, "paused without a popup"},
             {[] { gc()->touchesEnabled = false; }, "takes no swipes"},
             {[] { GameStateController::instance()->setGameState(GameState::Undefined); },
              "no button"},
             {[] { Saved::kCoins.Set(-1); }, "negative", 1}}) {
        Playtest game({.scenes = GameScenes, .fps = 20});
        RunCommands(game, "set vorl.ktst 13\nstage 0\nwait 2");
        breakage.cause();
        game.RunFrames();
        // Matching a part of the message leaves the line number after "monkey_test.cpp:" free to
        // change.
        EXPECT_THAT([&] { Monkey(game).Play(breakage.inputs); },
                    testing::ThrowsMessage<PlaytestError>(testing::HasSubstr(breakage.complaint)));
    }
}

}  // namespace
}  // namespace vorl
