/*
 * Proves that a stage can be finished by searching for a run in the real game, with rules that
 * grow more demanding from one attempt to the next. The first run that arrives is replayed, then
 * replayed again under the other masks, and an error in either ends the whole proof instead of
 * leading to the next attempt.
 */
#include "solver/stage_solver.h"

#include <fmt/format.h>

#include "app/scenes.h"
#include "data/data_manager.h"
#include "playtest/player/run_view.h"
#include "playtest/script.h"
#include "solver/stage_guide.h"

namespace vorl {
namespace {

/// From the kindest run to the most demanding.
constexpr std::array<SearchRules, 5> kAttempts{{
    {.tick = 6, .slack = true, .patience = 400},
    {.tick = 3, .slack = true, .patience = 600},
    {.tick = 3, .slack = true, .detours = 2, .patience = 800},
    {.tick = 2, .patience = 800},
    {.tick = 2, .detours = 3, .patience = 1500},
}};

std::string DescribeFailure(const SearchResult& result) {
    const double time = result.swipes.empty() ? 0 : result.swipes.back().time;
    std::string letters;
    for (const TimedSwipe& swipe : result.swipes) letters += NameOf(swipe.direction).front();
    return fmt::format("stuck after {:.1f} s and the swipes '{}':\n{}", time, letters,
                       result.setbacks);
}

/// A mask bends the run, with more coins for one, so the run must come off in every mask.
void ReplayInEveryMask(Playtest& game, const Solution& solution, int stageIndex) {
    for (int mask = 1; mask < dm().masksCount(); ++mask) {
        dm().PurchaseMask(mask);
        dm().setActiveMaskIndex(mask);
        // The stage is started afresh after the mask is set, so each replay begins from the start.
        RunCommands(game, fmt::format("stage {}", stageIndex));
        try {
            solution.Replay(game);
        } catch (const PlaytestError& error) {
            throw PlaytestError(fmt::format("in mask {}: {}", mask, error.what()));
        }
    }
}

}  // namespace

Proof SolveStage(const StageInfo& stage) {
    Playtest game({.scenes = GameScenes});
    game.engine().drawing = false;
    // Made before the stage starts, so that its count of rotor turns begins at zero.
    StageGuide guide(stage);
    if (!guide.hasRoute()) throw PlaytestError("no run collects everything: see mapcheck");

    RunCommands(game, "set vorl.ktst 13");
    game.Begin();
    const int stageIndex = dm().AddStage(stage);
    RunCommands(game, fmt::format("stage {}", stageIndex));
    Solution::FixChance();
    PlayUntil(game, Solution::kStartTime);

    Proof proof;
    std::string failure;
    for (const SearchRules& rules : kAttempts) {
        // The search leaves `game` where it is, so each attempt sets out from the same moment.
        SearchResult result = Search(game, guide, rules);
        if (!result.arrived) {
            // Detours end in odd places; the plain route's trouble is the one to mend.
            if (rules.detours == 0)
                (rules.slack ? proof.tightSpot : failure) = DescribeFailure(result);
            continue;
        }
        proof.solution = {Solution::FingerprintOf(stage), std::move(result.swipes)};
        proof.solution.Replay(game);
        ReplayInEveryMask(game, proof.solution, stageIndex);
        if (rules.slack) {
            // The tick is in frames: 6 of them at 1/60 s each would give 0.1 s. An earlier attempt
            // may have left a tight spot, which no longer holds once a run with slack is found.
            proof.slack = rules.tick * game.frameTime();
            proof.tightSpot.clear();
        }
        return proof;
    }
    throw PlaytestError(failure);
}

}  // namespace vorl
