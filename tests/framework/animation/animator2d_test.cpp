/*
 * Checks the easing curves of Animator2d and how its animations start, end, overlap and stop.
 * Animations are started through Animate and advanced by running frames, with frame times chosen
 * so that the expected positions can be worked out by hand.
 */
#include "framework/animation/animator2d.h"

#include "engine/ui/image.h"

#include "support/engine_fixture.h"

namespace vorl {
namespace {

using Animator2dTest = EngineTest;

// Serves as the routine to run at the finish. The flag must outlive it, and stays false until the
// animation has ended.
Routine Set(bool* flag) {
    *flag = true;
    co_return;
}

TEST_F(Animator2dTest, CurvesGiveTheShareOfTheWayThatIsLeft) {
    struct Case {
        Easing easing;
        float remaining;
        float left;
    };
    for (const Case& c :
         {Case{Easing::linear, 0.3f, 0.3f}, Case{Easing::easeIn, 0.25f, 0.4375f},
          Case{Easing::easeOut, 0.5f, 0.25f}, Case{Easing::easeInOut, 0.25f, 0.125f},
          Case{Easing::easeInOut, 0.75f, 0.875f},
          Case{{Ease::EaseOut, Graph::Sqrt, 2}, 0.75f, 0.5f},
          Case{{Ease::EaseOut, Graph::Circle, 2}, 0.6f, 0.2f},
          Case{{Ease::EaseInOut, Graph::Sqrt, 2}, 0.625f, 0.75f}}) {
        EXPECT_NEAR(Animator2d::ProgressFactorWithTime(c.remaining, c.easing), c.left, 1e-6);
    }
}

TEST_F(Animator2dTest, EndsExactlyOnTheTargetAndFinishesAFrameLater) {
    frameTime = 0.0625;
    // The call to MoveTo takes a first step at once, 8 * 0.0625 / 0.25 = 2, so the new frame time
    // has to be in force before it.
    RunFrames();
    SceneObject& object = SceneObject::Create("object");
    bool finished = false;
    Animate(object).MoveTo({8, 0}, 0.25f, Easing::linear, Set(&finished));
    EXPECT_EQ(object.localPosition().x, 2);
    RunFrames(3);
    EXPECT_EQ(object.localPosition().x, 8);
    EXPECT_FALSE(finished);
    RunFrames();
    EXPECT_TRUE(finished);
}

Routine OvershootAndSettle(Handle<SceneObject> object) {
    co_await NextFrame();
    Animate(*object).MoveTo({6, 0}, 0.06f);
    co_await Seconds(0.06f);
    Animate(*object).MoveTo({1, 0}, 0.03f);
}

TEST_F(Animator2dTest, TheLaterOfTwoAnimationsThatEndInOneLongFrameWins) {
    SceneObject& object = SceneObject::Create("object");
    object.Add<Component>().StartRoutine(OvershootAndSettle(object));
    RunFrames(2);
    // A frame of 0.1 seconds outlasts both the 0.06 and the 0.03 second move, so their order alone
    // decides between 6 and 1.
    frameTime = 0.1;
    RunFrames(3);
    EXPECT_EQ(object.localPosition().x, 1);
}

TEST_F(Animator2dTest, StoppingKeepsTheValueAndMisuseIsHarmless) {
    SceneObject& object = SceneObject::Create("object");
    Animator2d& animator = Animate(object);
    EXPECT_EQ(animator.FadeTo(0, 1), -1);
    EXPECT_EQ(animator.ResizeTo({1, 1}, 1), -1);
    EXPECT_EQ(animator.ResizeBy({1, 1}, 1), -1);
    EXPECT_THAT(Console::TakeFaults(),
                testing::ElementsAre("FadeTo is usable for UI objects only",
                                     "ResizeTo is usable for UI objects only",
                                     "ResizeBy is usable for UI objects only"));
    animator.StopAnimation(99);

    bool finished = false;
    // The id is 1 because the three refused calls used none up.
    const int id = animator.ScaleTo(3, 1, Easing::linear, Set(&finished));
    EXPECT_EQ(id, 1);
    RunFor(0.5);
    animator.StopAnimation(id);
    RunFor(1);
    EXPECT_NEAR(object.localScale().y, 2, 0.05);
    EXPECT_FALSE(finished);

    // An image that goes while it fades ends the fade's writes, not the game.
    object.Add<Image>().DestroyComponent();
    bool faded = false;
    animator.FadeTo(0, 1, Easing::linear, Set(&faded));
    RunFor(1.5);
    // Unlike a stopped animation, a fade that lost its image still runs its finish routine.
    EXPECT_TRUE(faded);
}

}  // namespace
}  // namespace vorl
