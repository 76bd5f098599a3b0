/*
 * Lifts a button out of its parent into a seat above the dimming, and later puts it back.
 * Highlight records the old parent and sibling index for Release, so one button must be released
 * before another is lifted. The fades run beside a delayed step that shows the hand or hides the
 * overlay, and fade_ holds the one such step that may be pending. ScreenMaskController is separate
 * and fades out two image layers.
 */
#include "screens/tutorial/tutorial_mask_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "framework/animation/animator2d.h"

namespace vorl {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kDimAlpha = 0.5f;
constexpr float kSecondLayerAlpha = 0.7f;
/// From the hand's position to its fingertip.
constexpr float kFingerLength = 9;
/// Of the button's width, from its centre.
constexpr float kPointAside = 0.4f;
constexpr float kBobDistance = 4;
constexpr float kBobRate = 5;

/// Jabs the hand at whatever it points to.
class HandBob : public Component {
    void OnFrame() override {
        // The picture's y swings between 11 and 7, one jab about every 0.63 s (pi / 5).
        const auto phase = static_cast<float>(std::abs(std::sin(Time::now() * kBobRate)));
        object().rect().setY(kFingerLength + kBobDistance * (0.5f - phase));
    }
};

}  // namespace

void TutorialMaskController::Highlight(SceneObject& button, bool directionUp, Vec2 handPosition) {
    object().setActive(true);
    // A button already in the seat is only pointed at again; recording the seat as its parent
    // would make Release put it back there.
    if (button.parent() != seat) {
        lifted_ = button;
        liftedFrom_ = button.parent();
        liftedIndex_ = button.siblingIndex();
        seat->rect().setSizeDelta(liftedFrom_->rect().size());
        button.setParent(seat);
    }
    setDirectionUp(directionUp);
    setHandPosition(handPosition);
    FadeIn(true);
}

void TutorialMaskController::PointAt(SceneObject& button) {
    const Rect bounds = button.rect().worldBounds();
    // For a button 50 wide, the hand goes 20 right of the centre and 9 below it, so the fingertip
    // is about level with the centre.
    const Vec2 place = bounds.center() + Vec2{bounds.width * kPointAside, -kFingerLength};
    Highlight(button, true, object().worldPose().ToInner(place));
}

void TutorialMaskController::Release() {
    // With nothing lifted, only the fade-out runs.
    if (SceneObject* button = std::exchange(lifted_, nullptr)) {
        button->setParent(liftedFrom_);
        button->setSiblingIndex(liftedIndex_);
    }
    FadeOut();
}

void TutorialMaskController::FadeIn(bool fade) {
    if (fade) {
        Animate(*imgAnimation).FadeTo(kSecondLayerAlpha, kFadeTime);
        Animate(*this).FadeTo(kDimAlpha, kFadeTime);
    }
    // A fade-out that is still running must not hide the new highlight.
    fade_.Stop();
    fade_ = StartRoutine(ShowHand());
}

void TutorialMaskController::FadeOut() {
    object().setParent(object().parent());
    imgHand->setActive(false);
    Animate(*imgAnimation).FadeTo(0, kFadeTime);
    Animate(*this).FadeTo(0, kFadeTime);
    // A pending ShowHand would bring the hand back during the fade.
    fade_.Stop();
    fade_ = StartRoutine(Hide());
}

Routine TutorialMaskController::ShowHand() {
    co_await Seconds(kFadeTime);
    imgHand->setActive(true);
    imgHand->setParent(&object());
}

Routine TutorialMaskController::Hide() {
    co_await Seconds(kFadeTime);
    object().setActive(false);
}

TutorialMaskController& AddTutorialMask(SceneObject& screen) {
    SceneObject& overlay = AddVeil(screen, "TutorialMask", kClear).object();
    overlay.setActive(false);
    auto& mask = overlay.Add<TutorialMaskController>();
    // A faint weave over the dimming, which leaves the screen beneath readable.
    mask.imgAnimation = AddPanel(overlay, "Weave", "ui/weave", {0, 0}, {240, 400}, kClear);
    mask.imgAnimation->tiled = true;
    // The seat comes after the weave and the hand after the seat, so that each covers the one
    // before.
    mask.seat = AddBox(overlay, "Seat");
    mask.imgHand = AddBox(overlay, "TutorialHand");
    mask.imgHand->setActive(false);
    AddImage(*mask.imgHand, "Picture", "ui/hand", {0, 0}, theme::kText).object().Add<HandBob>();
    return mask;
}

void ScreenMaskController::setOpacity(float opacity) {
    object().Get<Image>().setAlpha(opacity);
    maskAnimation->setAlpha(opacity);
}

// The second layer's own fade starts halfway, and both end after 2 s, when the object may be
// switched off.
Routine ScreenMaskController::FadeOut(bool disable) {
    Animate(*this).FadeTo(0, 2);
    co_await Seconds(1);
    Animate(*maskAnimation).FadeTo(0, 1, Easing::easeIn);
    co_await Seconds(1);
    if (disable) object().setActive(false);
}

}  // namespace vorl
