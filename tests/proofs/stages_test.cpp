/*
 * Plays swipe solutions through the real game and checks that they win, and that the solver says
 * why when there is none. Most of the work goes through the `solve` command, run right after a
 * `stage` command has opened the stage it plays. The solver's own test needs no game: it hands
 * small drawn maps to SolveStage and reads the proof or the error.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/data_manager.h"
#include "data/maps/map_grid.h"
#include "data/records/mask_info.h"
#include "playtest/player/run_view.h"
#include "playtest/script.h"
#include "solver/stage_solver.h"

namespace vorl {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every mask, or under the sanitizers, which are slow, every fifth.
#ifdef __SANITIZE_ADDRESS__
constexpr int kMaskStride = 5;
#else
// With a stride of 5 the loop below takes masks 0, 5, 10 and so on.
constexpr int kMaskStride = 1;
#endif

/// The replay itself fails short of the exit, a star or a dot, and on a revive. A mask bends the
/// run, with more coins for one, so each stage must be won in every mask.
TEST(StageProofs, EveryStageIsWonInFullByItsSolutionInEveryMask) {
    Playtest game({.scenes = GameScenes, .seed = 7});
    game.engine().drawing = false;
    RunCommands(game, "set vorl.ktst 13\nwait 0.1");
    for (int stage = 0; stage < dm().stagesCount(); ++stage) {
        const Solution solution = Solution::For(dm().StageInfo(stage));
        // Starts at the second swipe, so a solution with one swipe or none passes. The 0.002
        // allows for rounding in the times.
        for (std::size_t i = 1; i < solution.swipes.size(); ++i)
            EXPECT_GT(solution.swipes[i].time - solution.swipes[i - 1].time, kSwipeGap - 0.002)
                << "stage " << stage;
    }

    for (int mask = 0; mask < dm().masksCount(); mask += kMaskStride) {
        dm().PurchaseMask(mask);
        dm().setActiveMaskIndex(mask);
        for (int stage = 0; stage < dm().stagesCount(); ++stage) {
            SCOPED_TRACE(fmt::format("stage {} in mask {}", stage, mask));
            RunCommands(game, fmt::format("stage {}", stage));
            // Without this, a mask that failed to take effect would go unnoticed and the stage
            // would be proved in another one.
            ASSERT_EQ(CurrentRun().playerController->skin.activeMaskInfo().index, mask);
            // An equal count afterwards shows that the win neither cost a shield nor brought one.
            const int shields = dm().pwShieldsCount();
            EXPECT_NO_THROW(RunCommands(game, "solve"));
            EXPECT_EQ(dm().pwShieldsCount(), shields);
        }
    }
}

TEST(StageProofs, FirstSolutionsPassTheLessonsAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        Playtest game({.scenes = GameScenes, .fps = fps});
        game.engine().drawing = false;
        RunCommands(game, "stage 0");
        // Makes sure that a lesson is really running, or the solution would be tried on a plain
        // stage.
        EXPECT_GT(CurrentRun().controls.tutorPart(), 0);
        RunCommands(game, "solve");

        dm().setTutorialStage(TutorialStage::UseShield);
        RunCommands(game, "stage 1");
        EXPECT_GT(CurrentRun().controls.tutorPart(), 0);
        RunCommands(game, "solve\nset vorl.ktst 13\nstage 2\nsolve");
    }
}

TEST(StageProofs, ReplayThatFallsShortFails) {
    Playtest game({.scenes = GameScenes});
    game.engine().drawing = false;
    RunCommands(game, "set vorl.ktst 13\nwait 0.1");
    const int stage = dm().AddStage(ParseMapGrid(R"(
        ########
        #.######
        #S***.E#
        ########)"));
    RunCommands(game, fmt::format("stage {}", stage));

    EXPECT_THAT([&] { RunCommands(game, "solve"); },
                ThrowsMessage<PlaytestError>(HasSubstr("no solution")));
    // The one swipe runs right along the lower row and takes its dot. The dot above the start is
    // left, hence 1 of 2.
    const Solution hasty{.swipes = {{Solution::kStartTime, kRight}}};
    EXPECT_THAT([&] { hasty.Replay(game); },
                ThrowsMessage<PlaytestError>(HasSubstr("1 of 2 dots")));
}

TEST(Solver, FindsARunWithSlackOrNamesWhatCannotBePassed) {
    const Proof proof = SolveStage(ParseMapGrid(R"(
        #####f###
        #*.*...*#
        #.#####.#
        #S#####E#
        #########)"));
    // Up from the start, right along the top, down to the exit.
    EXPECT_EQ(proof.solution.swipes.size(), 3);
    EXPECT_GT(proof.slack, 0);

    const StageInfo flooded = ParseMapGrid(R"(
        lava: 255
        #########
        #*.*...*#
        #.#####.#
        #S#####.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######.#
        #######E#
        #########)");
    // Rows count from 0 at the bottom: the floor is 0, the exit 1, the start 12 and the top
    // corridor 14. Column 7 is the corridor's right end, where the long way down begins.
    EXPECT_THAT(
        [&] { SolveStage(flooded); },
        ThrowsMessage<PlaytestError>(HasSubstr("down from row 14, column 7: killed by the lava")));
}

}  // namespace
}  // namespace vorl
