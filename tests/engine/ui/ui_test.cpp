/*
 * Drives the UI with simulated touches and checks rectangles, touch targets, scrolling and text.
 * Drag turns canvas points into screen points, feeds them to Input and runs frames; the buttons'
 * handlers write to a shared journal, which Drag returns and empties. Positions are measured from
 * the centre of the canvas, with y pointing up.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public EngineTest {
protected:
    // The canvas is declared further down but exists by now, since members are initialised before
    // the constructor's body runs.
    UiTest() { canvas.Add<Canvas>(); }

    static Image& AddTarget(SceneObject& parent, Vec2 position, Vec2 size) {
        SceneObject& object = parent.AddChild("target");
        object.rect().setAnchoredPosition(position).setSizeDelta(size);
        auto& image = object.Add<Image>();
        image.touchTarget = true;
        return image;
    }
    Button& AddButton(SceneObject& parent, Vec2 position) {
        auto& button = AddTarget(parent, position, {20, 20}).object().Add<Button>();
        button.onDown = [this] { journal.emplace_back("down"); };
        button.onUp = [this] { journal.emplace_back("up"); };
        button.onClick = [this] { journal.emplace_back("click"); };
        return button;
    }
    // The whole touch is handed over before a frame runs, so press, move and release must all be
    // kept in order. Emptying the journal keeps these events out of the next result.
    Journal Drag(Vec2 from, Vec2 to) {
        Input::current().Press(0, Canvas::ToScreen(from));
        Input::current().Move(0, Canvas::ToScreen(to));
        Input::current().Release(0, Canvas::ToScreen(to));
        RunFrames(3);
        return std::exchange(journal, {});
    }
    Journal Press(Vec2 point) { return Drag(point, point); }

    SceneObject& canvas = SceneObject::Create("Canvas");
    Journal journal;
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsAndKeepTheirPlaceWhenReparented) {
    canvas.rect().setSizeDelta({160, 200});
    SceneObject& bar = canvas.AddChild("bar");
    bar.rect()
        .setAnchors(anchor::kTopLeft, anchor::kTopRight)
        .setPivot(anchor::kTop)
        .setSizeDelta({0, 20});
    SceneObject& icon = bar.AddChild("icon");
    icon.rect().setAnchor(anchor::kLeft).setAnchoredPosition({10, 0});
    // The bar is 160 wide and 20 high with its top at 100, so its centre is at y = 90 and the icon
    // at x = -80 + 10 = -70.
    EXPECT_EQ(icon.position(), Vec2(-70, 90));
    canvas.rect().setSizeDelta({200, 300});
    EXPECT_EQ(icon.position(), Vec2(-90, 140));

    icon.setParent(&canvas);
    EXPECT_EQ(icon.position(), Vec2(-90, 140));
    // The icon is still anchored to a left edge, now that of the canvas at (-100, 0), so the same
    // place reads as (10, 140).
    EXPECT_EQ(icon.rect().anchoredPosition(), Vec2(10, 140));
}

TEST_F(UiTest, TheTopmostTouchTargetTakesThePressEvenWhenTransparent) {
    AddButton(canvas, {0, 0});
    EXPECT_THAT(Press({5, 5}), ElementsAre("down", "up", "click"));
    // The button reaches only 10 to each side, so a release at x = 50 gives an "up" without a
    // click.
    EXPECT_THAT(Drag({5, 5}, {50, 5}), ElementsAre("down", "up"));

    Image& veil = AddTarget(canvas, {0, 0}, {100, 100});
    veil.color = kClear;
    EXPECT_THAT(Press({5, 5}), IsEmpty());
    veil.object().setSiblingIndex(0);
    EXPECT_EQ(Press({5, 5}).size(), 3);
    veil.object().setSiblingIndex(1);
    veil.touchTarget = false;
    EXPECT_EQ(Press({5, 5}).size(), 3);

    // A button that is not interactable still takes the touch: the working one beneath it hears
    // nothing.
    AddButton(canvas, {0, 0}).setInteractable(false);
    EXPECT_THAT(Press({5, 5}), IsEmpty());
}

TEST_F(UiTest, TheGateStopsButtonsButNotTheBackKey) {
    AddButton(canvas, {0, 0});
    UiEvents::current().enabled = false;
    EXPECT_THAT(Press({0, 0}), IsEmpty());
    Input::current().PressBack();
    RunFrames();
    EXPECT_TRUE(Input::backPressed());
    RunFrames();
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(UiTest, AScrollViewClipsTouchesCancelsClicksAndSpringsBack) {
    SceneObject& view = AddTarget(canvas, {0, 0}, {100, 100}).object();
    view.Add<ClipRect>();
    SceneObject& content = view.AddChild("content");
    content.rect().setAnchor(anchor::kTop).setPivot(anchor::kTop).setSizeDelta({100, 200});
    view.Add<ScrollView>().content = content;
    AddButton(content, {0, 50});
    AddButton(content, {0, -20});

    // The view shows y from -50 to 50. The content's centre starts at -50, which puts the buttons
    // at 0 and -70, so the second is clipped away.
    EXPECT_THAT(Press({0, -70}), IsEmpty());
    EXPECT_THAT(Press({0, 0}), ElementsAre("down", "up", "click"));
    // The finger travels 135, but only 200 - 100 = 100 of the content lies outside the view, so it
    // has to settle at 100.
    EXPECT_THAT(Drag({0, -5}, {0, 130}), ElementsAre("down", "up"));
    RunFor(2);
    EXPECT_NEAR(content.rect().anchoredPosition().y, 100, 1e-3);
}

/// A flick goes on to the next child that shows, past one that is hidden.
TEST_F(UiTest, AScrollViewThatRestsOnChildrenPassesOverHiddenOnes) {
    SceneObject& view = AddTarget(canvas, {0, 0}, {100, 100}).object();
    view.Add<ClipRect>();
    SceneObject& content = view.AddChild("content");
    content.rect().setAnchor(anchor::kTop).setPivot(anchor::kTop).setSizeDelta({100, 300});
    auto& scroll = view.Add<ScrollView>();
    scroll.content = content;
    scroll.restsOnChildren = true;
    for (int card = 0; card < 3; ++card) {
        content.AddChild("card")
            .rect()
            .setAnchor(anchor::kTop)
            .setPivot(anchor::kTop)
            .setAnchoredPosition({0, -100.0f * static_cast<float>(card)})
            .setSizeDelta({100, 100});
    }
    content.child(1).setActive(false);
    // A drag of 40 ends nearer to the first card than to the third, so only the flick can carry
    // the content on to 200, where the third card starts.
    Drag({0, -10}, {0, 30});
    RunFor(2);
    EXPECT_NEAR(content.rect().anchoredPosition().y, 200, 1e-3);
}

TEST_F(UiTest, TextWrapsAndSizesItselfInTheLatePass) {
    auto& text = canvas.AddChild("text").Add<Text>();
    text.setText("ONE TWO ONE TWO");
    EXPECT_EQ(text.object().rect().width(), 0);
    RunFrames();
    const Vec2 oneLine = text.object().rect().size();
    text.setWrapWidth(oneLine.x * 0.6f);
    RunFrames();
    // "ONE TWO" is a little less than half of the line, as the space in the middle is dropped, and
    // a third word would not fit into 0.6 of it. That makes two lines.
    EXPECT_LT(text.object().rect().width(), oneLine.x / 2);
    EXPECT_FLOAT_EQ(text.object().rect().height(), 2 * oneLine.y);
}

}  // namespace
}  // namespace vorl
