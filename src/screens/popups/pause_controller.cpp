/*
 * Shows the pause menu and turns its buttons into what happens to the run: resume, leave, replay,
 * or switch music and sound. Prepare decides once whether this is a story stage, and storyMode_
 * then steers the exit and replay buttons. In a story stage they lead to the confirm popup;
 * otherwise they save the results at once and act when the popup has closed.
 */
#include "screens/popups/pause_controller.h"

#include "level/run/game_controller.h"
#include "screens/widgets/toggle_button.h"

namespace vorl {
namespace {

constexpr Vec2 kHalfButtonSize{62, 22};
// Two buttons 62 wide at -33 and 33 reach from -64 to 64, the content's full width of 128, with a
// gap of 4 between them.
constexpr float kHalfButtonX = 33;
constexpr Vec2 kFullButtonSize{kPopupContentWidth, 22};

void BuildPause(SceneObject& root) {
    using Pause = PauseController;
    auto& popup = root.Add<Pause>();
    const PopupFrame frame = AddPopupFrame(popup, {.height = 126,
                                                   .titleKey = "str.pause",
                                                   .onClose = Bind(popup, &Pause::BtnClosePressed),
                                                   .maskAlpha = kOpenMaskAlpha});
    popup.lblHeader = frame.title;
    // Returns the button's address so that the popup can keep a handle to it, for Prepare and
    // UpdateToggles to use.
    const auto addHalf = [&](const char* name, Vec2 position, const char* icon, auto handler) {
        return &AddButton(frame.right, name,
                          {.position = position,
                           .size = kHalfButtonSize,
                           .icon = icon,
                           .color = theme::kStone,
                           .onClick = Bind(popup, handler)});
    };
    popup.btnMusic =
        addHalf("BtnMusic", {-kHalfButtonX, 18}, "ui/icon_music_on", &Pause::BtnMusicPressed);
    popup.btnSound =
        addHalf("BtnSound", {kHalfButtonX, 18}, "ui/icon_sound_on", &Pause::BtnSoundPressed);
    popup.btnExit = addHalf("BtnExit", {-kHalfButtonX, -8}, "ui/icon_home", &Pause::BtnExitPressed);
    popup.btnReplay =
        addHalf("BtnReplay", {kHalfButtonX, -8}, "ui/icon_replay", &Pause::BtnReplayPressed);
    AddButton(frame.left, "BtnResume",
              {.position = {0, -38},
               .size = kFullButtonSize,
               .key = "str.btn.resume",
               .icon = "ui/icon_play",
               .onClick = Bind(popup, &Pause::BtnResumePressed)});
}

}  // namespace

void PauseController::Prepare() {
    // A negative stage number means the arcade. Stages count from 0, so stage 0 is titled as 1.
    storyMode_ = dm().activeStage() >= 0;
    if (storyMode_) {
        lblHeader->SetParams({dm().activeStage() + 1});
        lblHeader->setTextKey("str.stageValue");
        btnReplay->object().setActive(false);
        // With replay hidden, the exit button moves to the middle and takes the whole row.
        btnExit->object().rect().setX(0).setSizeDelta(kFullButtonSize);
    }
    UpdateToggles();
}

// The back key acts as the exit button, not as resume, and does nothing until the tutorial is
// complete.
void PauseController::OnBack() {
    if (dm().tutorialComplete()) BtnExitPressed();
}

void PauseController::BtnResumePressed() {
    HideContentAndClose([] { screens().ResumeGame(); });
}

void PauseController::BtnExitPressed() {
    if (storyMode_) return AskToLeave();
    // Results are saved and the exit is prepared while the popup is still there; the change of
    // state waits for its close.
    gc()->SaveGameResults();
    screens().PrepareToExit();
    HideContentAndClose([] { screens().setGameState(GameState::GameOver); });
}

void PauseController::BtnReplayPressed() {
    if (storyMode_) return AskToLeave();
    gc()->SaveGameResults();
    screens().PrepareToRestart();
    HideContentAndClose([] { screens().RestartGame(); });
}

// Nothing is saved here, because the player may still choose to play on; the confirm popup saves
// when its exit button is pressed.
void PauseController::AskToLeave() {
    HideContentAndClose([] { screens().ShowConfirmExit(); });
}

void PauseController::BtnMusicPressed() {
    dm().setMuteMusic(!dm().muteMusic());
    UpdateToggles();
}

void PauseController::BtnSoundPressed() {
    dm().setMuteSound(!dm().muteSound());
    UpdateToggles();
}

// The settings store what is muted while the buttons show what is on, hence the negation.
void PauseController::UpdateToggles() {
    ShowToggle(*btnMusic, "ui/icon_music", !dm().muteMusic());
    ShowToggle(*btnSound, "ui/icon_sound", !dm().muteSound());
}

Template PauseTemplate() {
    return {"PauseController", BuildPause};
}

}  // namespace vorl
