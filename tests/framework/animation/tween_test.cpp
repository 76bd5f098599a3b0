/*
 * Checks the shared run logic of Tweener and then the tweens that apply it to poses, colours,
 * cameras and images. A run moves a factor between 0 and 1 frame by frame, eases it and hands it
 * to TweenUpdateRuntime; callbacks follow at set factors and at the end. Recorder captures those
 * factors, and Note logs callbacks into a shared list of events, so that tests can compare both
 * with exact sequences.
 */
#include <fmt/format.h>

#include "engine/ui/image.h"
#include "framework/animation/tween_color.h"
#include "framework/animation/tweens.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using Method = Tweener::Method;
using Style = Tweener::Style;

struct Recorder : Tweener {
    void TweenUpdateRuntime(float factor, bool isFinished) override {
        samples.push_back(factor);
        finished = isFinished;
    }

    std::vector<float> samples;
    bool finished = false;
};

/// Frames last a sixteenth of a second, so factors are exact.
class TweenTest : public AssetTest {
protected:
    // A run of 0.25 seconds thus advances by 0.25 a frame.
    TweenTest() { frameTime = 1.0 / 16; }

    // Keeps only the pointer to the name, so pass a string literal.
    TweenCallback Note(const char* event) {
        return [this, event](ITweener&) { events.emplace_back(event); };
    }

    SceneObject& object = SceneObject::Create("Tweened");
    Recorder& tween = Tweener::InitGO<Recorder>(object, 0.25f);
    std::vector<std::string> events;
};

// The callback to remove is held in a variable because the same one has to be passed to both
// calls. "off" shows that the run has already stopped when callbacks come.
TEST_F(TweenTest, ARunEndsOnItsExactEndThenStopsThenCallsBack) {
    const TweenCallback removed = Note("removed");
    tween.AddOnFinishedDelegate(removed);
    tween.AddOnFinishedDelegate(
        [&](ITweener& t) { events.emplace_back(t.isRun() ? "on" : "off"); });
    tween.RemoveOnFinishedDelegate(removed);
    tween.invokeWhenFinished.toDo = [&] { events.emplace_back("invoked"); };
    RunFrames();
    EXPECT_TRUE(tween.isBeginStateSet());

    tween.Play(true);
    RunFor(1);
    // Reaching exactly 1 does not finish the run. The next frame would pass it, so the factor is
    // held at 1 and the run finishes, which gives the second 1.
    EXPECT_THAT(tween.samples, ElementsAre(0.25f, 0.5f, 0.75f, 1, 1));
    EXPECT_THAT(events, ElementsAre("off", "invoked"));
    EXPECT_TRUE(tween.finished && tween.isEndStateSet());

    tween.duration = 0;
    tween.Play(false);
    RunFrames();
    EXPECT_TRUE(tween.isBeginStateSet() && tween.samples.back() == 0);
}

// The scale makes a run last 0.0625 * 2.5 = 0.15625 seconds, so a frame is worth 0.4. Forward, the
// third step would reach 1.2, which a loop wraps to 0.2 and a ping-pong reflects to 0.8.
TEST_F(TweenTest, LoopsWrapAndPingPongsBounceInBothDirections) {
    const std::tuple<Style, bool, std::vector<float>> cases[] = {
        {Style::Loop, true, {0.4f, 0.8f, 0.2f, 0.6f}},
        {Style::Loop, false, {0.6f, 0.2f, 0.8f, 0.4f}},
        {Style::PingPong, true, {0.4f, 0.8f, 0.8f, 0.4f}},
        {Style::PingPong, false, {0.6f, 0.2f, 0.2f, 0.6f}},
    };
    for (const auto& [style, forward, expected] : cases) {
        auto& repeating = Tweener::InitGO<Recorder>(object.AddChild("Repeating"), 0.0625f);
        repeating.scaleDuration = 2.5f;
        repeating.style = style;
        repeating.Play(forward);
        // Puts the factor at the start of the chosen direction, 0 forward and 1 backward. Clearing
        // the samples afterwards leaves just the four frames under test.
        repeating.ResetTween();
        repeating.samples.clear();
        RunFrames(4);
        EXPECT_THAT(repeating.samples, testing::Pointwise(testing::FloatNear(1e-5f), expected));
    }
}

// The plain curves are sines: EaseIn at a quarter is 1 - cos(π / 8) = 0.07612. The steeper form
// squares that to 0.00579.
TEST_F(TweenTest, EasesByItsMethodAndThenByItsCurve) {
    const std::tuple<Method, bool, float> atAQuarter[] = {
        {Method::EaseIn, false, 0.07612f},    {Method::EaseIn, true, 0.00579f},
        {Method::EaseOut, false, 0.38268f},   {Method::EaseOut, true, 0.61892f},
        {Method::EaseInOut, false, 0.09085f}, {Method::EaseInOut, true, 0.01651f},
    };
    for (const auto& [method, steeper, expected] : atAQuarter) {
        tween.method = method;
        tween.steeperCurves = steeper;
        tween.Sample(0.25f, false);
        EXPECT_NEAR(tween.samples.back(), expected, 1e-4f);
    }
    tween.animationCurve = {{{0, 0, 2, 2}, {1, 2, 2, 2}}};
    tween.SwitchOnCurve();
    tween.Sample(0.75f, false);
    // The loop leaves the steeper EaseInOut in place, and its symmetry gives 1 - 0.01651 at three
    // quarters. The curve is a line from 0 to 2, applied after the method, so it doubles this and
    // the result may exceed 1.
    EXPECT_NEAR(tween.samples.back(), 2 * (1 - 0.01651f), 1e-4f);
}

TEST_F(TweenTest, ATimedCallbackFiresOnceEvenWhenAFrameLandsOnItButNeverBackward) {
    // Removes itself while callbacks are being run, which must not make the next one at the same
    // factor be skipped.
    tween.AddTimedCallback("leaves", 0.5f, [&](ITweener&) { tween.RemoveTimedCallback("leaves"); });
    tween.AddTimedCallback("exact", 0.5f, Note("exact"));
    // A key that is taken keeps its first callback, so "same key" does not appear among the
    // events.
    tween.AddTimedCallback("exact", 0.1f, Note("same key"));
    tween.SetTimedCallback(0.1f, Note("replaced"));
    // SetTimedCallback replaces what it set before. No frame lands on 0.6; the step from 0.5 to
    // 0.75 passes it and fires the callback.
    tween.SetTimedCallback(0.6f, Note("between"));
    for (const bool forward : {true, false}) {
        tween.Play(forward);
        RunFor(1);
    }
    EXPECT_THAT(events, ElementsAre("exact", "between"));
}

TEST_F(TweenTest, ADelayIsWaitedForOnceAndNotAtAllOnAnInactiveObject) {
    tween.SetEndState(0.5f, Note("end"));
    RunFor(0.5);
    EXPECT_EQ(tween.factor(), 0);
    RunFor(0.5);
    tween.Play(false);
    RunFrames();
    // One frame back from 1 gives 0.75, so the earlier delay of half a second is not waited for
    // again.
    EXPECT_EQ(tween.factor(), 0.75f);

    object.setActive(false);
    tween.SetBeginState(5, Note("at once"));
    // No frame has run since the call: on an inactive object both the state and the callback come
    // at once, despite the delay of 5 seconds.
    EXPECT_EQ(tween.factor(), 0);
    EXPECT_THAT(events, ElementsAre("end", "at once"));
}

TEST_F(TweenTest, AStoppedClockHoldsTheWaitTimerAndOnlyTweensThatHeedIt) {
    bool waited = false;
    tween.RunWaitTimer(0.1f, [&] { return waited = true; });
    Time::setScale(0);
    tween.Play(true);
    RunFrames();
    // Up to here the tween moved although the clock stood still. From now on it heeds the scale
    // and stays at 0.25.
    tween.ignoreTimeScale = false;
    RunFor(1);
    EXPECT_EQ(tween.factor(), 0.25f);
    EXPECT_FALSE(waited);
    EXPECT_EQ(tween.UpdateRealDeltaTime(), 1);

    Time::setScale(1);
    // Two frames make 0.125 seconds, just past the 0.1 that the timer waits for.
    RunFrames(2);
    EXPECT_TRUE(waited);
}

TEST_F(TweenTest, StartersMoveThePoseFromWhereItIs) {
    object.setLocalPose({{2, 0}, 90, {1, 1}});
    TweenPosition::SetPosition(object, {4, 2}, 1);
    TweenRotation::SetRatation(object, -90, 1);
    TweenScale::SetScale(object, {3, 0}, 1);

    SceneObject& goal = SceneObject::Create("Goal");
    goal.localDepth = 8;
    SceneObject& follower = SceneObject::Create("Follower");
    TweenTransform::SetTransform(follower, object, 1).beginTransform = goal;

    // A quarter of the way from 90 to -90 degrees is 45. The follower goes from the goal at the
    // origin towards the object's current position, which is itself moving, and its depth from 8
    // towards 0 gives 6.
    RunFor(0.25);
    EXPECT_EQ(object.localPosition(), Vec2(2.5f, 0.5f));
    EXPECT_EQ(object.localAngle(), 45);
    EXPECT_EQ(object.localScale(), Vec2(1.5f, 0.75f));
    EXPECT_EQ(follower.position(), object.position() / 4.0f);
    EXPECT_EQ(follower.depth(), 6);
}

TEST_F(TweenTest, ATweenWithoutItsTargetRunsToItsEndAndDoesNothing) {
    const std::vector<Tweener*> tweens{&object.Add<TweenCameraHeight>(),
                                       &object.Add<TweenCameraSize>(),
                                       &object.Add<TweenFOV>(),
                                       &object.Add<TweenTransform>(),
                                       &object.Add<TweenFillAmount>(),
                                       &TweenColor::SetColor(object, kBlack, 1),
                                       &TweenAmbientLight::SetGlobalAmbientColor(object, kBlack, 1),
                                       &TweenMaterialTransparency::SetTransparency(object, 1, 1),
                                       &TweenParticleSystemStartSize::SetSize(object, 2, 1)};
    // The object lacks what these tweens change, yet whoever waits for the end must still be told.
    for (Tweener* each : tweens) each->SetEndState(0, Note("done"));
    RunFor(2);
    EXPECT_EQ(events.size(), tweens.size());
}

TEST_F(TweenTest, ColourLightAndCameraTweensChangeThePicture) {
    MeshRenderer& quad = AddQuad();
    quad.sharedMaterial()->SetColor(Material::kColor, {1, 1, 0});
    TweenColor::SetColor(quad.object(), {0, 0, 1}, 0.125f).useChanelMask = {true, false, true,
                                                                            true};
    // After one of its two frames the tween is half way: red falls to 0.5 and blue rises to 0.5,
    // while the mask keeps green at 1.
    EXPECT_EQ(DrawnAt({0, 0}), 0x80ff80);

    SceneObject& camera = Camera::main()->object();
    TweenAmbientLight::SetGlobalAmbientColor(camera, {1, 0, 1}, 0);
    // The quad has reached (0, 1, 1) by now, and the ambient colour (1, 0, 1) multiplies it down
    // to pure blue.
    EXPECT_EQ(DrawnAt({0, 0.4f}), 0x0000ff);

    auto& height = camera.Add<TweenCameraHeight>();
    height.endHeight = 0.2f;
    height.SetEndStateImmediately();
    // The camera is 0.2 higher, so this point now shows height 0.6, beyond the quad, while 0.2
    // shows height 0.4, still on it.
    EXPECT_EQ(DrawnAt({0, 0.4f}), 0x000000);
    EXPECT_EQ(DrawnAt({0, 0.2f}), 0x0000ff);

    auto& fov = camera.Add<TweenFOV>();
    fov.endFOV = 90;
    fov.SetEndStateImmediately();
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 10);
}

TEST_F(TweenTest, TransparencyFadesTheMeshButNotOtherUsersOfItsMaterial) {
    MeshRenderer& quad = AddQuad();
    MeshRenderer& other = AddQuad();
    other.setSharedMaterial(quad.sharedMaterial());
    other.object().setPosition({0, 1});
    const int background = DrawnAt({0, -1});

    TweenMaterialTransparency::SetTransparency(quad.object(), 1, 0.125f);
    // Half way through the fade, white blends evenly with the background. The second picture shows
    // the end of the run.
    EXPECT_NEAR(DrawnAt({0, 0}) & 0xff, ((background & 0xff) + 0xff) / 2.0, 1);
    EXPECT_EQ(DrawnAt({0, 0}), background);
    EXPECT_EQ(DrawnAt({0, 1}), 0xffffff);
}

// Stands in for a coloured component of a chosen kind, so that a test can see which of several
// TweenColor picks.
struct Tinted : Component, ITweenColor {
    explicit Tinted(Kind own) : kind(own) {}

    Kind tweenColorKind() const override { return kind; }
    Color tweenColor() const override { return color; }
    void setTweenColor(Color value) override { color = value; }

    Kind kind;
    Color color;
};

TEST_F(TweenTest, FadingOutPicksTheSpriteAndSwitchesItsRendererOff) {
    MeshRenderer& quad = AddQuad();
    // Added before the sprite, so being first among the two cannot be what gets a component
    // picked.
    const auto& other = quad.object().Add<Tinted>(ITweenColor::Kind::Other);
    const auto& sprite = quad.object().Add<Tinted>(ITweenColor::Kind::Sprite);
    auto& fade = TweenColor::SetColor(quad.object(), kClear, 0.25f);
    fade.useChanelMask = TweenColor::kAlphaOnly;
    RunFor(1);
    // The mask lets only alpha through, so the colour keeps its white although the target is
    // clear.
    EXPECT_EQ(sprite.color, kWhite.WithAlpha(0));
    EXPECT_EQ(other.color, kWhite);
    EXPECT_FALSE(quad.enabled());

    fade.SetBeginStateImmediately();
    EXPECT_TRUE(quad.enabled());
}

TEST_F(TweenTest, ABarReportsEveryUpdateAndThenThatItIsFull) {
    auto& bar = object.Add<Image>();
    bar.fillAmount = 0.5f;
    auto& fill = TweenFillAmount::SetFillAmount(bar, 1, 0.1f);
    fill.onUpdate = [&] { events.push_back(fmt::format("{:.2f}", bar.fillAmount)); };
    fill.SetOnFinishedDelegate(Note("full"));
    RunFor(1);
    // The first frame covers 0.0625 / 0.1 = 0.625 of the time, which eases to sin(0.625 * π / 2) =
    // 0.83 and fills 0.5 + 0.5 * 0.83 = 0.92. The second frame passes the end, so it is held at 1
    // and finishes there.
    EXPECT_THAT(events, ElementsAre("0.92", "1.00", "full"));
}

}  // namespace
}  // namespace vorl
