/*
 * Turns directions into touches on the running game and paces them. PlaySwipes waits for each
 * swipe's time and hands it to Dash, which feeds in the touch, runs frames until the hero lands,
 * and uses PlayUntil to fill up the gap.
 */
#include "playtest/player/swipes.h"

#include "engine/input/gestures.h"
#include "playtest/player/run_view.h"

namespace vorl {
namespace {

/// Times are written down to the millisecond.
constexpr double kRounding = 0.001;

}  // namespace

std::string_view NameOf(Cell direction) {
    if (direction.x != 0) return direction.x > 0 ? "right" : "left";
    return direction.y > 0 ? "up" : "down";
}

Cell Dash(Playtest& game, Cell direction) {
    const GameController& run = CurrentRun();
    // The gap counts from the touch, not the landing: after a dash of 0.15 s another 0.05 s is
    // played, after one of 0.5 s nothing.
    const double start = run.age();
    QueueSwipe(direction);
    game.DeliverInput();
    if (!game.WaitUntil([&] { return run.ended() || run.playerController->Stopped(); }))
        throw PlaytestError("the hero never landed");
    // Read before the gap is played out, so later frames cannot change the answer.
    const Cell landing = HeroCell();
    PlayUntil(game, start + kSwipeGap);
    return landing;
}

void PlayUntil(Playtest& game, double age) {
    const GameController& run = CurrentRun();
    while (!run.ended() && run.age() + kRounding < age) game.RunFrames();
}

void PlaySwipes(Playtest& game, std::span<const TimedSwipe> swipes) {
    const GameController& run = CurrentRun();
    for (const TimedSwipe& swipe : swipes) {
        PlayUntil(game, swipe.time);
        if (run.ended()) return;
        if (!game.WaitUntil([&] { return run.touchesEnabled && !run.gamePaused(); }))
            throw PlaytestError("the run takes no swipes");
        Dash(game, swipe.direction);
    }
}

}  // namespace vorl
