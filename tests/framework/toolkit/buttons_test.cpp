/*
 * Presses, moves and releases a simulated finger over a button and checks how it scales, swaps
 * sprites and yields to a mask; a counter that eases its number is tested as well. Input goes
 * through the main camera and takes effect in the next frame, so touches are reported through a
 * helper that also runs one. Longer animations are played out by running for a set time.
 */
#include "framework/toolkit/buttons.h"

#include "engine/input/input.h"
#include "framework/layout/size_setters.h"
#include "framework/toolkit/dynamic_counter.h"
#include "framework/toolkit/ui_mask.h"
#include "support/toolkit_fixture.h"

namespace vorl {
namespace {

class ToolkitButtonTest : public ToolkitTest {
protected:
    ToolkitButtonTest() {
        button.Add<BoxCollider>(20.0f);
        button.Add<vexaUIItem>();
    }

    // Takes the report as a pointer to a member function, so pressing, moving and releasing share
    // one path. The point is in world units, and the finger is always number 0.
    void Finger(void (Input::*report)(int, Vec2), Vec2 point = {0, 0}) {
        (Input::current().*report)(0, Camera::main()->WorldToScreen(point));
        RunFrames();
    }

    SceneObject& button = Place({0, 0});
};

TEST_F(ToolkitButtonTest, AHeldButtonShrinksKeepsItsTouchAreaAndGrowsWhenLeft) {
    auto& scaler = button.Add<UIButtonScaler>();
    Finger(&Input::Press);
    EXPECT_THAT(button.localScale().x, testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
    RunFor(0.15);
    EXPECT_EQ(button.localScale(), Vec2(0.9f));
    // The collider grows as the button shrinks: 20 / 0.9 = 22.2, and 22.2 * 0.9 = 20 again.
    // Otherwise a finger near the edge would drop off the button by pressing it.
    EXPECT_FLOAT_EQ(button.Get<BoxCollider>().halfSize().x, 20 / 0.9f);

    // Sliding off the button is enough to let it grow, without a release.
    Finger(&Input::Move, {50, 0});
    RunFor(0.6);
    EXPECT_EQ(button.localScale(), Vec2(1));
    // With no duration the scale is set at once, before any frame runs.
    scaler.downDuration = 0;
    scaler.ButtonDown();
    EXPECT_EQ(button.localScale(), Vec2(0.9f));
}

TEST_F(ToolkitButtonTest, AButtonGrowsBackToItsScaleOnThisScreen) {
    const SceneObject& adapted = Instantiate({"Button", [](SceneObject& root) {
                                                  // The scaler is added before the setter that changes
                                                  // the scale, so it must not record its resting scale
                                                  // too early. The assertion below makes sure that
                                                  // this scale differs from 1.
                                                  root.Add<UIButtonScaler>();
                                                  root.Add<ScaleSetter>().scaleFactorType =
                                                      SizeFactor::HeightFactor;
                                              }});
    ASSERT_NE(adapted.localScale(), Vec2(1));
    EXPECT_EQ(adapted.Get<UIButtonScaler>().upScale, adapted.localScale());
}

TEST_F(ToolkitButtonTest, ARetinaPlatformDoublesAuthoredLengths) {
    PutFile("vexa/vexaSystem.json", R"({"usePlatform": "4x"})");
    button.Add<UIButtonScaler>();
    // The fixture gave the collider 20, and adding the scaler doubles it.
    EXPECT_EQ(button.Get<BoxCollider>().halfSize(), Vec2(40));
    EXPECT_EQ(AddText(button, {.text = "ab", .spacing = 1}).currentMeshBounds().size.x, 24);
}

TEST_F(ToolkitButtonTest, AMaskInFrontTakesTheTouch) {
    Place({0, 0}).Add<vexaUIMask>().RepositionForCell({.cellRect = {0, 0, 10, 10}});
    Finger(&Input::Press);
    EXPECT_FALSE(button.Get<vexaUIItem>().isPressed());
    Finger(&Input::Release);
    // This point is clear of the mask but still within the 20 units of the button.
    Finger(&Input::Press, {15, 0});
    EXPECT_TRUE(button.Get<vexaUIItem>().isPressed());
}

TEST_F(ToolkitButtonTest, ASwitcherSwapsSpritesAndOnlyUndoesWhatAPressDid) {
    auto& face = AddSprite<vexaSlicedSprite>(button.AddChild("Face"), "frame");
    auto& switcher = button.Add<GUIButtonStateSwitcher>();
    switcher.buttonSprite = face;
    switcher.contentRoot = button.AddChild("Content");
    switcher.pressedSpriteName = "white";
    switcher.blinkSpriteName = "quarters";
    switcher.pressedOffset = -6;
    switcher.setNormalSpriteName("frame");
    const auto state = [&] {
        return std::tuple(face.currentSprite()->name, face.dimensions().y,
                          face.object().localPosition().y, switcher.contentRoot->localPosition().y);
    };
    // A release without a press, and switching off and on, must not undo an offset that was never
    // applied.
    button.Get<vexaUIItem>().OnRelease.Raise();
    switcher.setEnabled(false);
    switcher.setEnabled(true);
    EXPECT_EQ(state(), std::tuple("frame", 50, 0, 0));

    Finger(&Input::Press);
    RunFor(1);
    // The face loses 6 of its height and its centre sinks by 3, so the lower edge stays at -25
    // while the upper one drops from 25 to 19.
    EXPECT_EQ(state(), std::tuple("white", 44, -3, -5));
    Finger(&Input::Release, {99, 0});
    EXPECT_EQ(state(), std::tuple("quarters", 50, 0, 0)) << "the blink was due";
    RunFor(0.6);
    EXPECT_EQ(face.currentSprite()->name, "frame");
}

TEST_F(ToolkitButtonTest, ACounterEasesUpAndDropsAtOnce) {
    auto& counter = button.Add<GUIDynamicCounter>();
    counter.counterLabel = AddText(button, {});
    const auto next = [&](int frames) {
        RunFrames(frames);
        return counter.counterLabel->text();
    };
    counter.SetValue(100, false, "x");
    // Each frame covers a tenth of what is left: 10 first, then 10 + 90 / 10 = 19.
    EXPECT_EQ(next(1), "x10");
    EXPECT_EQ(next(1), "x19");
    EXPECT_EQ(next(100), "x100");
    // A lower value is shown at once, and the prefix from the earlier call stays.
    counter.SetValue(50, false);
    EXPECT_EQ(next(1), "x50");
    // Near nine million neighbouring floats lie 1 apart, so adding a tenth of the last few units
    // would change nothing. The counter must reach the exact value all the same.
    counter.SetValue(9'000'000, false);
    EXPECT_EQ(next(300), "x9000000");

    counter.isRoundCounter = true;
    counter.SetValue(12, true);
    // A round counter shows 12 as 15, so it rounds up; the final value below stays unrounded.
    EXPECT_EQ(next(0), "x15");
    counter.SetValue(10.5f, false);
    EXPECT_EQ(counter.finalValue(), 10.5f);
}

}  // namespace
}  // namespace vorl
