/*
 * Enabling the hand starts one of two endless routines, a swipe or a run of taps, chosen by its
 * direction. Both show the press by changing the picture's sprite. AddTutorialHand builds the hand
 * switched off and fills in its fields, so a caller can still change them before it is enabled.
 */
#include "screens/tutorial/tutorial_hand_controller.h"

#include "engine/resources/resources.h"
#include "framework/animation/animator2d.h"
#include "screens/screen.h"

namespace vorl {
namespace {

constexpr float kSwipeReach = 22;
constexpr float kSwipeTime = 0.3f;
constexpr float kTapTime = 0.09f;
constexpr float kPause = 0.35f;

}  // namespace

void TutorialHandController::PlaySwipeSound() const {
    PlaySound("tutor_swipe");
}
void TutorialHandController::PlayDblClickSound() const {
    PlaySound("tutor_dbl_click");
}

void TutorialHandController::OnEnable() {
    StartRoutine(direction == Vec2(0) ? Tap() : Swipe());
}

// One round for direction {1, 0}: the hand jumps to x = -22, waits 0.35 s, presses for 0.09 s,
// slides to 22 in 0.3 s, lifts and waits 0.35 s, 1.09 s in all.
Routine TutorialHandController::Swipe() {
    while (true) {
        picture->object().rect().setAnchoredPosition(-direction * kSwipeReach);
        Press(false);
        co_await Seconds(kPause);
        Press(true);
        co_await Seconds(kTapTime);
        PlaySwipeSound();
        Animate(*picture).MoveTo(direction * kSwipeReach, kSwipeTime, Easing::easeInOut);
        co_await Seconds(kSwipeTime);
        Press(false);
        co_await Seconds(kPause);
    }
}

// The sound plays once for the whole run of taps. With two taps a round lasts 0.7 + 2 * 0.18 =
// 1.06 s.
Routine TutorialHandController::Tap() {
    Press(false);
    while (true) {
        co_await Seconds(2 * kPause);
        if (!silent) PlayDblClickSound();
        for (int tap = 0; tap < taps; ++tap) {
            Press(true);
            co_await Seconds(kTapTime);
            Press(false);
            co_await Seconds(kTapTime);
        }
    }
}

void TutorialHandController::Press(bool down) {
    picture->sprite = Resources::GetSprite(down ? "ui/hand_pressed" : "ui/hand");
}

TutorialHandController& AddTutorialHand(SceneObject& parent, std::string name, Vec2 position,
                                        Vec2 direction) {
    SceneObject& root = AddBox(parent, std::move(name), position);
    // Off before the component is added, because OnEnable reads the direction, which is set only
    // below.
    root.setActive(false);
    auto& hand = root.Add<TutorialHandController>();
    hand.direction = direction;
    if (direction != Vec2(0)) {
        SceneObject& arrow =
            AddImage(root, "Arrow", "ui/swipe_arrow", direction * (kSwipeReach + 12), theme::kGold)
                .object();
        arrow.setLocalAngle(glm::degrees(std::atan2(direction.y, direction.x)));
    }
    hand.picture = AddImage(root, "Picture", "ui/hand", {0, 0}, theme::kText);
    // A hand pointing up would end a downward stroke on its own arrow; this one trails its
    // fingertip, as it does on the other strokes.
    if (direction.y < 0) hand.picture->object().setLocalAngle(180);
    return hand;
}

}  // namespace vorl
