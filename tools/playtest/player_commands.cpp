/*
 * Script commands that play whole runs. Each first goes through AwaitRun, which runs frames until
 * the run takes touches, and then checks that the run is of its kind: a story stage for the stored
 * solution, the arcade for the bot.
 */
#include "data/data_manager.h"
#include "playtest/command.h"
#include "playtest/player/bot.h"
#include "playtest/player/run_view.h"
#include "playtest/player/solution.h"

namespace vorl {
namespace {

GameController& AwaitRun(Playtest& game) {
    game.WaitUntil([] { return gc() && CurrentRun().touchesEnabled; });
    return CurrentRun();
}

void Solve(Playtest& game, const Arguments& /*arguments*/) {
    const GameController& run = AwaitRun(game);
    if (run.arcade()) throw PlaytestError("the run is no story stage");
    Solution::For(dm().StageInfo(run.stageIndex())).Replay(game);
}

void Climb(Playtest& game, double seconds, bool revives) {
    if (!AwaitRun(game).arcade()) throw PlaytestError("the run is not the arcade");
    // Fixed once, in game time, so revives do not extend the climb.
    const double end = Time::now() + seconds;
    const auto timeIsUp = [end] { return Time::now() >= end; };
    Bot bot(game);
    // The first climb takes place in either case. The loop ends when a climb returns with the hero
    // alive, or at the first death without revives.
    for (bot.Climb(timeIsUp); revives && HeroIsDead(); bot.Climb(timeIsUp)) bot.Revive();
}

void ClimbOneLife(Playtest& game, const Arguments& arguments) {
    Climb(game, arguments.Seconds(0), false);
}

void ClimbWithRevives(Playtest& game, const Arguments& arguments) {
    Climb(game, arguments.Seconds(0), true);
}

}  // namespace

Commands PlayerCommands() {
    return {
        {"solve", "Replay the solution of the stage that has just begun, up to its exit", Solve},
        {"bot S", "Climb the arcade by swipes for S seconds or until death", ClimbOneLife},
        {"climb S", "The same, but with a free revive after every death", ClimbWithRevives},
    };
}

}  // namespace vorl
