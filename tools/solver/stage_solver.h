#pragma once

#include <string>

#include "playtest/player/solution.h"

namespace vorl {

struct Proof {
    Solution solution;
    /// Seconds by which any one swipe may come early or late and its dash still come off.
    double slack = 0;
    /// Where the search for a run with slack got stuck, when this one has none.
    std::string tightSpot;
};

/// Finds a full run of the stage in the real game, and replays it. Throws a `PlaytestError` that
/// says where it got stuck. It starts a game of its own, so none may be running.
Proof SolveStage(const StageInfo& stage);

}  // namespace vorl
