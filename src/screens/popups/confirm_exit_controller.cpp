/*
 * Builds the question shown before a stage is left, and carries out the answer. Playing on closes
 * the popup and resumes the run; leaving saves the results first and, after the close, goes to the
 * defeat screen or straight to the game-over state.
 */
#include "screens/popups/confirm_exit_controller.h"

#include "level/run/game_controller.h"

namespace vorl {

void ConfirmExitController::BtnPlayOnPressed() {
    HideContentAndClose([] { screens().ResumeGame(); });
}

void ConfirmExitController::BtnExitPressed() {
    gc()->SaveGameResults();
    // The choice is made when the close has ended, from what dm() says then. The function captures
    // nothing, as the popup's Destroy has been called by that time.
    HideContentAndClose([] {
        if (dm().energyUsed()) {
            screens().ShowStageDefeat();
        } else {
            screens().setGameState(GameState::GameOver);
        }
    });
}

namespace {

void BuildConfirmExit(SceneObject& root) {
    auto& popup = root.Add<ConfirmExitController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 132, .titleKey = "str.confirmExit.header"});
    AddLabel(frame.left, "Description",
             {.key = "str.confirmExit.description",
              .position = {0, 18},
              .maxWidth = kPopupContentWidth,
              .wrap = true});
    AddButton(frame.right, "BtnPlayOn",
              {.position = {0, -16},
               .key = "str.btn.playOn",
               .icon = "ui/icon_play",
               .onClick = Bind(popup, &ConfirmExitController::BtnPlayOnPressed)});
    AddButton(frame.right, "BtnExit",
              {.position = {0, -42},
               .key = "str.btn.exit",
               .icon = "ui/icon_exit",
               .color = theme::kStone,
               .onClick = Bind(popup, &ConfirmExitController::BtnExitPressed)});
}

}  // namespace

Template ConfirmExitTemplate() {
    return {"ConfirmExitController", BuildConfirmExit};
}

}  // namespace vorl
