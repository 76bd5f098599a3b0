/*
 * Counts 3, 2, 1 in a small panel and then calls back. Start drops a count that is running and
 * begins a new one, whose routine opens the panel, shows the digits one after another, closes the
 * panel and calls onDone last. Cancel stops it without calling onDone.
 */
#include "screens/hud/resume_countdown.h"

#include "framework/animation/animator2d.h"

namespace vorl {
namespace {

constexpr Size kFullSize{36, 34};
constexpr Size kBounceSize = kFullSize + kBounce;
constexpr Size kFlatSize{kFullSize.width, 2};
constexpr float kResizeTime = 0.06f;
/// Above the hero, who is at the centre.
constexpr Vec2 kPosition{0, 56};

}  // namespace

// Cancelling first keeps an earlier count from finishing and calling its own onDone as well.
void ResumeCountdown::Start(std::function<void()> onDone) {
    Cancel();
    StartRoutine(Run(std::move(onDone)));
}

void ResumeCountdown::Cancel() {
    StopAllRoutines();
    lblTimer->object().setActive(false);
    bgTimerTransform->setActive(false);
}

Routine ResumeCountdown::Run(std::function<void()> onDone) {
    bgTimerTransform->rect().setSizeDelta(kFlatSize);
    bgTimerTransform->setActive(true);
    co_await Seconds(0.1f);
    co_await Bounce(kFullSize);

    lblTimer->object().setActive(true);
    for (int digit = 3; digit > 0; --digit) co_await ShowDigit(digit);
    lblTimer->object().setActive(false);

    screens().PlayPopupSound(kClosingPitch);
    co_await Bounce(kFlatSize);
    co_await Seconds(0.09f);
    bgTimerTransform->setActive(false);
    onDone();
}

Routine ResumeCountdown::ShowDigit(int digit) {
    // The second argument rises as the digits fall: 1.8 for 3, 2.0 for 2 and 2.2 for 1.
    PlaySound("timer", 2.4f - 0.2f * static_cast<float>(digit));
    Animator2d& animator = Animate(*lblTimer);
    animator.StopAllAnimations();
    lblTimer->setNumber(digit);
    // The digit before has faded out by way of this background, so the colour is set again before
    // the new one can be seen.
    lblTimer->setBgColor(kBlack);
    animator.ScaleTo(1.1f, 0.03f);
    co_await Seconds(0.03f);
    animator.ScaleTo(1, 0.03f);
    co_await Seconds(0.6f);
    animator.FadeTo(0, 0.17f);
    co_await Seconds(0.17f);
}

// Returns as the second resize starts; after the closing bounce, Run waits 0.09 seconds to let
// that one finish before it hides the panel.
Routine ResumeCountdown::Bounce(Size target) {
    Animate(*bgTimerTransform).ResizeTo(kBounceSize, kResizeTime);
    co_await Seconds(kResizeTime);
    Animate(*bgTimerTransform).ResizeTo(target, kResizeTime);
}

ResumeCountdown& AddResumeCountdown(SceneObject& hud) {
    SceneObject& root = AddBox(hud, "ResumeCountdown", kPosition);
    auto& countdown = root.Add<ResumeCountdown>();
    countdown.bgTimerTransform =
        AddPanel(root, "Panel", "ui/frame", {0, 0}, kFullSize, theme::kStone).object();
    countdown.lblTimer =
        AddLabel(root, "Digit", {.size = TextFontSize::Big, .color = theme::kGold});
    countdown.lblTimer->object().Add<Image>();
    countdown.lblTimer->textOpacityFromBg = true;
    return countdown;
}

}  // namespace vorl
