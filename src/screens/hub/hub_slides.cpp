/*
 * Slides the hub's parts between three fixed layouts: parked off screen, slightly past their
 * place, and at rest. `Park` jumps to the first, `ShowContent` goes through the second to the
 * third, and `HideContent` takes the same way back. `MoveTo` turns a layout into animations for
 * the shared blocks and for the one play page it is told about, so a caller must pass the same
 * page to all three calls. The animations run on their own, and the routines keep step by waiting
 * as long as each one lasts.
 */
#include "screens/hub/hub_slides.h"

#include "screens/screen.h"

namespace vorl {

/// Where everything is at one stage of a slide.
struct HubSlides::Stop {
    /// Of the elements from the right; those from the left mirror it.
    float sideX;
    float topY;
    float arcadeTopY;
    float bottomY;

    // Declared `const` here and defined `constexpr` below, since `Stop` is still incomplete inside
    // its own body.
    static const Stop kParked, kOvershot, kResting;
};

constexpr HubSlides::Stop HubSlides::Stop::kParked{kParkedX, 70, 50, -100};
// Each part passes its resting place in its direction of travel: top blocks too low, bottom blocks
// too high. The arcade top block rests at -20, so its overshoot is -26.
constexpr HubSlides::Stop HubSlides::Stop::kOvershot{-kOvershoot, -kOvershoot, -26, kOvershoot};
constexpr HubSlides::Stop HubSlides::Stop::kResting{0, 0, -20, 0};

void HubSlides::MoveTo(const Stop& stop, bool arcadePage, float seconds, Easing easing) const {
    const Sides& sides = arcadePage ? arcade : story;
    for (SceneObject* element : sides.right) Animate(*element).MoveToX(stop.sideX, seconds, easing);
    for (SceneObject* element : sides.left) Animate(*element).MoveToX(-stop.sideX, seconds, easing);
    if (arcadePage) Animate(*blockTopArcadeTransform).MoveTo({0, stop.arcadeTopY}, seconds, easing);
    Animate(*blockTopTransform).MoveTo({0, stop.topY}, seconds, easing);
    Animate(*blockOffersTransform).MoveTo({0, stop.bottomY}, seconds, easing);
    Animate(*blockBottomTransform).MoveTo({0, stop.bottomY}, seconds, easing);
}

// Also sets the start state that `ShowContent` animates away: gates at zero scale, or the story
// page under its black cover.
void HubSlides::Park(bool arcadePage) const {
    MoveTo(Stop::kParked, arcadePage, 0, Easing::linear);
    if (arcadePage) {
        gatesTransform->setLocalScale({0, 0});
    } else {
        storyFadeColor->color = kBlack;
    }
}

Routine HubSlides::ShowContent(bool arcadePage) const {
    co_await Seconds(0.1f);
    if (arcadePage) Animate(*gatesTransform).ScaleTo(1, 0.3f, Easing::easeOut);
    co_await Seconds(0.3f);

    GameStateController::instance()->PlayPopupSound(1);
    MoveTo(Stop::kOvershot, arcadePage, 0.15f, Easing::linear);
    co_await Seconds(0.15f);

    MoveTo(Stop::kResting, arcadePage, 0.05f, Easing::easeIn);
    if (!arcadePage) Animate(*storyFadeColor).FadeTo(0, 0.05f);
    co_await Seconds(0.05f);
}

// The story cover needs 0.2 s, which the two waits of 0.05 and 0.15 add up to. The arcade page
// waits 0.3 s at the end, as long as the gates take to shrink, and does so even when they are
// kept.
Routine HubSlides::HideContent(bool arcadePage, bool keepGates) const {
    const bool gatesLeave = arcadePage && !keepGates;
    MoveTo(Stop::kOvershot, arcadePage, 0.05f, Easing::easeOut);
    if (gatesLeave) Animate(*gatesTransform).ScaleTo(1.1f, 0.05f, Easing::easeOut);
    if (!arcadePage) Animate(*storyFadeColor).FadeTo(1, 0.2f);
    co_await Seconds(0.05f);

    if (arcadePage) GameStateController::instance()->PlayPopupSound(kClosingPitch);
    MoveTo(Stop::kParked, arcadePage, 0.15f, Easing::easeIn);
    if (gatesLeave) Animate(*gatesTransform).ScaleTo(0, 0.3f, Easing::easeIn);
    co_await Seconds(arcadePage ? 0.3f : 0.15f);
}

}  // namespace vorl
