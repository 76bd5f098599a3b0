#include "engine/input/gestures.h"
#include "level/run/game_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using SwipeLatencyTest = GameTest;

TEST_F(SwipeLatencyTest, AKeyMovesTheDrawnHeroWithinThreeFramesWhereverTheStepsFall) {
    Play("set vorl.ktst 13");
    // At 60 frames a second, frames and physics steps fall into line every six frames.
    for (int phase = 0; phase < 6; ++phase) {
        Play("arcade");
        game.RunFrames(6 + phase - static_cast<int>(Time::frame() % 6));
        const SceneObject& hero = *gc()->player;
        QueueFlick({1, 0});
        game.RunFrames(3);
        EXPECT_GT(hero.drawnPose().position.x, 0.01f) << phase;
    }
}

}  // namespace
}  // namespace vorl
