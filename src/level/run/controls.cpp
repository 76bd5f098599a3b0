#include "level/run/controls.h"

#include <array>

#include "data/data_manager.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// The one swipe that each step of the controls lesson takes. The steps count down.
constexpr std::array kLessonSwipes{SDirection::None, SDirection::Down,  SDirection::Left,
                                   SDirection::Up,   SDirection::Right, SDirection::None};
/// Each lesson has one step more than it has hints: the wait for the intro.
constexpr int kControlsLessonSteps = 5;
constexpr int kShieldLessonSteps = 2;

}  // namespace

void Controls::Start() {
    const bool replay = dm().tutorialComplete() && dm().showTutorial();
    tutorStage_ = replay ? TutorialStage::Controls : dm().tutorialStage();
    if (tutorStage_ == TutorialStage::Controls) tutorPart_ = kControlsLessonSteps;
    if (tutorStage_ == TutorialStage::UseShield) tutorPart_ = kShieldLessonSteps;
}

void Controls::ReadTouches() {
    const Gesture gesture = reader_.Read(gc().playerController->running());
    if (gesture.swipe != SDirection::None) Dispatch(gesture.swipe);
    if (gesture.doubleTap) ProcessDblTap();
}

void Controls::ProcessDblTap() {
    // The HUD's button is still there beyond the exit, where a shield would be spent on nothing.
    if (gc().ended()) return;
    if (tutorStage_ != TutorialStage::Complete && tutorStage_ != TutorialStage::UseShield) return;
    if (tutorPart_ > 0) DoNextTutorStep();
    gc().powerups.RequestShield();
}

void Controls::DoNextTutorStep() {
    --tutorPart_;
    // The HUD gives the input back once its hint is up.
    RunHud* hud = gc().hud();
    gc().touchesEnabled = hud == nullptr;
    if (hud) hud->ShowTutorial(tutorPart_);

    if (tutorPart_ == 0 && !dm().tutorialComplete()) {
        const int next = static_cast<int>(dm().tutorialStage()) + 1;
        dm().setTutorialStage(static_cast<TutorialStage>(next));
    }
}

void Controls::Dispatch(SDirection swipe) {
    if (GameController::OnSwipe.listenerCount() == 0) return;
    if (tutorPart_ == 0) {
        GameController::OnSwipe.Raise(swipe);
    } else if (tutorStage_ == TutorialStage::Controls && swipe == kLessonSwipes.at(tutorPart_)) {
        GameController::OnSwipe.Raise(swipe);
        DoNextTutorStep();
    }
}

}  // namespace vorl
