#include "data/data_manager.h"
#include "playtest/command.h"
#include "playtest/player/run_view.h"
#include "playtest/player/solution.h"

namespace vorl {
namespace {

void Solve(Playtest& game, const Arguments& /*arguments*/) {
    const auto takesSwipes = [] {
        const GameController* run = GameController::instance();
        return run && run->touchesEnabled;
    };
    if (!game.WaitUntil(takesSwipes) || CurrentRun().arcade())
        throw PlaytestError("no stage is running");
    Solution::For(CurrentRun().dm().StageInfo(CurrentRun().stageIndex())).Replay(game);
}

}  // namespace

Commands PlayerCommands() {
    return {
        {"solve", "Replay the solution of the stage that has just begun, up to its exit", Solve},
    };
}

}  // namespace vorl
