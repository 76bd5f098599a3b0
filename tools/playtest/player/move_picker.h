#pragma once

#include <set>
#include <tuple>

#include "playtest/player/lookout.h"
#include "playtest/player/shaft_plan.h"

namespace vorl {

/// One decision of the bot: the best move after which it foresees a way to stay alive.
class MovePicker {
public:
    /// Seconds between two moments at which a swipe is thought of.
    static constexpr float kTick = 0.05f;

    MovePicker(const ShaftPlan& plan, const Lookout& lookout) : plan_(plan), lookout_(lookout) {}

    /// The swipe to make now, or zero to wait. The plan must be no dead end.
    Cell Pick();

private:
    using Edge = ShaftPlan::Edge;

    /// The hero at rest in the future.
    struct Moment {
        int node = 0;
        int tick = 0;
        /// The ticks that it has waited on pop-up spikes of its own setting off.
        int lingered = 0;
    };

    bool PlatformsReady(const Edge& edge) const;
    bool Survives(Moment moment);
    bool SurvivesWaiting(Moment moment);
    bool SurvivesDash(Moment moment, const Edge& edge);
    bool SafeAt(Cell cell, float from, float until) const;

    const ShaftPlan& plan_;
    const Lookout& lookout_;
    bool mayRetreat_ = false;
    std::set<std::tuple<int, int, int>> fatal_;
};

}  // namespace vorl
