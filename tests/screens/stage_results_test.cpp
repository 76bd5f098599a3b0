/*
 * Shows the stage results for chosen dot counts and checks how far the bar fills, what follows it,
 * whether its looping sound ends and whether touches stay off. Win stores the counts before it
 * shows the results, and the tests then let game time pass before they read the scene. Each
 * reading therefore depends on how long the test has waited.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "playtest/objects.h"
#include "screens/popups/dots_row.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

class StageResultsTest : public GameTest {
protected:
    void SetUp() override { Play("set vorl.ktst 13\nstage 0"); }

    void Win(int dotsCollected, int dotsAll) {
        dm().setStageDotsCollected(dotsCollected);
        dm().setStageDotsAll(dotsAll);
        dm().setAnimateDotsProgress(true);
        screens().ShowStageResults();
    }

    static float barFill() { return Find("DotsRow")->Get<DotsRow>().dotsProgressBar->fillAmount; }

    // Counts looping sources across the whole scene, whoever started them, so a caller compares
    // with a count taken beforehand.
    static int loopsPlaying() {
        int loops = 0;
        for (const SceneObject* object : ActiveObjects()) {
            for (const auto& component : object->components()) {
                const auto* source = dynamic_cast<const AudioSource*>(component.get());
                if (source && source->loop() && source->isPlaying()) ++loops;
            }
        }
        return loops;
    }
};

TEST_F(StageResultsTest, AStageWithoutDotsFillsTheBarAndShowsThePrize) {
    Win(0, 0);
    Play("until DotsRow/Prize 5");
    EXPECT_EQ(barFill(), 1);
}

TEST_F(StageResultsTest, ABarThatEndsExactlyOnAFrameStillHandsOverToTheTutorial) {
    dm().setTutorialStage(TutorialStage::ExitStage2);
    Win(3, 4);
    // At 60 frames a second, 3.75 / 60 = 0.0625, which binary floating point holds exactly, so
    // adding up frames brings no rounding that could carry the bar past its end.
    Time::setScale(3.75f);  // A sixteenth of a second a frame.
    Play("until StageResultsController/TutorialHand 5");
    EXPECT_FLOAT_EQ(barFill(), 0.75f);
    EXPECT_EQ(Find("Prize"), nullptr);

    Play("tap StageResultsController/BtnExit");
    EXPECT_EQ(dm().tutorialStage(), TutorialStage::Missions);
}

TEST_F(StageResultsTest, LeavingWhileTheBarFillsEndsItsSound) {
    const int before = loopsPlaying();
    Win(4, 4);
    game.Wait(0.8);
    ASSERT_EQ(loopsPlaying(), before + 1);
    Play("back\nwait 0.1");
    EXPECT_EQ(loopsPlaying(), before);
}

TEST_F(StageResultsTest, ThePrizeRevealLeavesTheGateToARouletteAbove) {
    Win(4, 4);
    Play("tap StageResultsController/BtnVideo\nwait 4");
    EXPECT_FALSE(screens().touchesEnabled());
}

}  // namespace
}  // namespace vorl
