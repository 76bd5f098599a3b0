/*
 * Shows the tutorial's lessons over a run: shades above and below the hero, a hint and moving
 * hands. `ShowStep` clears the previous step, then either fades the overlay out for step 0 or
 * picks hands and a hint and starts `ShowHands`. That routine waits, shows them and only then lets
 * touches through. `AddHudLesson` builds the overlay, and the order in which it adds hands is the
 * numbering that `ShowStep` counts on. `GameHudMaskController` makes the edges of the shades
 * quiver.
 */
#include "screens/hud/hud_lesson.h"

#include "data/data_manager.h"
#include "engine/resources/resources.h"
#include "framework/animation/animator2d.h"
#include "level/run/game_controller.h"
#include "screens/tutorial/tutorial_hand_controller.h"

namespace vorl {
namespace {

// Indices into `tutorialHands`: 0 to 3 are swipes, 4 is the double tap, and 5 points at the shield
// button.
constexpr int kSwipeHands = 4;
constexpr int kLastShieldHand = 5;
constexpr float kHandDelay = 0.6f;
constexpr float kFadeTime = 0.3f;
constexpr float kDimAlpha = 0.5f;

/// Half the height of the band around the hero that stays clear.
constexpr float kClearBand = 44;
constexpr Vec2 kHandPosition{0, -72};

/// A shade from the clear band outward, on the given side, `inset` further out.
Image& AddShade(SceneObject& overlay, float side, float inset) {
    constexpr Vec2 kSize{400, 300};
    // The centre lies half a shade beyond the edge. For side 1 and inset 0 it is 44 + 150 = 194,
    // so the shade covers 44 to 344; side -1 mirrors that.
    return AddBox(overlay, "Shade", {0, side * (kClearBand + inset + kSize.y / 2)}, kSize)
        .Add<Image>(nullptr, kClear);
}

}  // namespace

void HudLesson::ShowStep(int stepIndex, GameController& run) {
    // Also stops the previous step's routine, whose delayed hands would otherwise turn up in this
    // step.
    HideHands();
    if (stepIndex == 0) {
        run.touchesEnabled = true;
        StartRoutine(FadeOut());
        return;
    }

    // Only a hidden overlay is dimmed from clear, so the shades don't flash between consecutive
    // steps.
    if (!tutorialTransform->activeSelf()) {
        tutorialTransform->setActive(true);
        for (Image* shade : dimming) shade->color = kClear;
        FadeDimming(kDimAlpha);
    }
    if (stepIndex == 1 && dm().tutorialStage() == TutorialStage::UseShield) {
        lblHint->setTextKey("str.tutorial.shield");
        StartRoutine(ShowHands(kSwipeHands, kLastShieldHand, run));
    } else {
        lblHint->setTextKey("str.tutorial.swipe");
        // Steps count down through the swipes: step 1 shows hand 3 (down), step 2 left, step 3 up
        // and step 4 hand 0 (right). A higher step gives a negative index, on which `at` throws.
        StartRoutine(ShowHands(kSwipeHands - stepIndex, kSwipeHands - stepIndex, run));
    }
}

void HudLesson::Hide() {
    HideHands();
    tutorialTransform->setActive(false);
}

void HudLesson::HideHands() {
    StopAllRoutines();
    for (SceneObject* hand : tutorialHands) hand->setActive(false);
    lblHint->object().setActive(false);
}

void HudLesson::FadeDimming(float alpha) {
    for (Image* shade : dimming) Animate(*shade).FadeTo(alpha, kFadeTime);
}

// `run` is taken as a handle by value, so the routine keeps its own copy across the wait.
Routine HudLesson::ShowHands(int first, int last, Handle<GameController> run) {
    co_await Seconds(kHandDelay);
    for (int hand = first; hand <= last; ++hand) tutorialHands.at(hand)->setActive(true);
    lblHint->object().setActive(true);
    run->DisableTouches(false);
}

Routine HudLesson::FadeOut() {
    FadeDimming(0);
    // The overlay stays active until the shades have faded; switching it off at once would cut the
    // fade short.
    co_await Seconds(kFadeTime);
    tutorialTransform->setActive(false);
}

// Upper and lower shades move in opposite directions, so the clear band widens and narrows evenly.
// The sign flips on each tick, so two ticks cancel out and the shades don't drift.
void GameHudMaskController::OnFrame() {
    if (!updateMaskTimer.Tick()) return;
    for (SceneObject* up : masksUpTransform)
        up->rect().setY(up->rect().anchoredPosition().y + shiftValue);
    for (SceneObject* down : masksDownTransform) {
        down->rect().setY(down->rect().anchoredPosition().y - shiftValue);
    }
    shiftValue = -shiftValue;
}

HudLesson& AddHudLesson(SceneObject& hud) {
    auto& lesson = AddLayer(hud, "Lesson").Add<HudLesson>();
    SceneObject& overlay = AddLayer(lesson.object(), "LessonOverlay");
    lesson.tutorialTransform = overlay;

    // Two shades on each side give a soft edge. At an alpha of 0.5 each, the strip from 44 to 50
    // is half covered, and beyond it the overlap covers 1 - 0.5 * 0.5 = 75%.
    lesson.dimming = {AddShade(overlay, 1, 0), AddShade(overlay, 1, 6), AddShade(overlay, -1, 0),
                      AddShade(overlay, -1, 6)};
    auto& quiver = overlay.Add<GameHudMaskController>();
    quiver.masksUpTransform = {lesson.dimming[0]->object(), lesson.dimming[1]->object()};
    quiver.masksDownTransform = {lesson.dimming[2]->object(), lesson.dimming[3]->object()};

    lesson.lblHint = AddLabel(overlay, "Hint",
                              {.position = {0, 76},
                               .size = TextFontSize::Medium,
                               .color = theme::kGold,
                               .maxWidth = 150,
                               .wrap = true});
    // A child of the hint, so `HideHands` hides both at once. It reaches 4 units past the text on
    // the left and right, and index 0 puts it before the label's other children.
    SceneObject& plate = AddLayer(lesson.lblHint->object(), "Plate");
    plate.Add<Image>(Resources::GetSprite("ui/plate"), kBlack.WithAlpha(0.85f));
    plate.rect().Stretch({-4, 0}, {-4, 0});
    plate.setSiblingIndex(0);

    const auto addHand = [&](const char* name, Vec2 position,
                             Vec2 direction) -> TutorialHandController& {
        auto& hand = AddTutorialHand(overlay, name, position, direction);
        lesson.tutorialHands.emplace_back(hand.object());
        return hand;
    };
    // The order of these calls must match the indices used in `ShowStep`.
    addHand("HandRight", kHandPosition, {1, 0});
    addHand("HandUp", kHandPosition, {0, 1});
    addHand("HandLeft", kHandPosition, {-1, 0});
    addHand("HandDown", kHandPosition, {0, -1});
    addHand("HandDoubleTap", kHandPosition + Vec2(20, 10), {0, 0});

    // Anchored to the bottom left like the shield button, which rests at {21, 21}; the hand sits
    // 15 units above it and is turned upside down to point at it.
    auto& atButton = addHand("HandShield", {21, 36}, {0, 0});
    atButton.object().rect().setAnchor(anchor::kBottomLeft);
    atButton.object().setLocalAngle(180);
    atButton.taps = 1;
    atButton.silent = true;
    return lesson;
}

}  // namespace vorl
