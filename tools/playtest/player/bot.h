#pragma once

#include <functional>

#include "playtest/player/lookout.h"
#include "playtest/playtest.h"

namespace vorl {

class ShaftPlan;

/// Climbs the running arcade by real swipes, no faster than a person could. It only looks at the
/// game, and between frames, so the frames cost what they would for a player.
class Bot {
public:
    explicit Bot(Playtest& game) : game_(game) {}

    /// Whether it goes through the bonus doors that it can reach.
    bool takesDoors = true;

    /// Plays until `done`, which is asked before every frame, or until the hero is dead. Throws a
    /// `PlaytestError` at a dead end.
    void Climb(const std::function<bool()>& done);
    /// Waits for the offer of a revive, and takes one for free, however many it has had.
    void Revive();

private:
    /// Each gives the swipe to make now, or zero.
    Cell Decide();
    Cell DodgeTeeth() const;

    Playtest& game_;
    Lookout lookout_;
    double nextDecision_ = 0;
    /// Seconds of rest since the last swipe, and since a way up was last in sight.
    double idle_ = 0;
    double lost_ = 0;
};

}  // namespace vorl
