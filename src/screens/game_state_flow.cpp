// The screen manager's dealings with particular screens and popups.

#include "data/data_manager.h"
#include "level/run/game_controller.h"
#include "meta/roulette/roulette_controller.h"
#include "meta/shop/shop_panel_controller.h"
#include "screens/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/popups/popup.h"

namespace vorl {

// Looked up afresh on each call, so null covers both no active screen and an active one without a
// HUD.
GameHudController* GameStateController::hud() const {
    return activeScreen_ ? activeScreen_->Find<GameHudController>() : nullptr;
}

GameOverController* GameStateController::hub() const {
    return activeScreen_ ? activeScreen_->Find<GameOverController>() : nullptr;
}

void GameStateController::AnswerBackKey() const {
    // Until the tutorial is complete, the key does nothing.
    if (!dm().tutorialComplete()) return;
    if (hud()) hud()->BtnPausePressed();
    if (hub()) hub()->BtnShopClosePressed();
}

void GameStateController::ShowRoulette(int instantStarts) {
    dm().setSpinsOwed(instantStarts);
    Open(roulettePopupTemplate).Get<RouletteController>().instantStarts = instantStarts;
}

// Tries the hub first, then a shop panel inside the top popup, and opens a popup of its own when
// neither is there. Forcing skips both.
void GameStateController::ShowCoinsShop(bool forceCoinsPopup) {
    if (!forceCoinsPopup) {
        if (hub()) return hub()->BtnMoreCoinsPressed();
        const Popup* top = topPopup();
        if (auto* shop = top ? top->object().Find<ShopPanelController>() : nullptr)
            return shop->BtnCoinsPressed();
    }
    InstantiatePopup(coisShopPopupTemplate);
}

void GameStateController::ShowNewLevel() {
    if (!hub()) return;
    // The count-up in AnnounceLevel waits on this flag until ResumeGameOver clears it.
    hub()->PauseScoreCounter(true);
    Open(newLevelPopupTemplate);
}

void GameStateController::ResumeGameOver() {
    if (!hub()) return;
    // The count goes on after the popup, so touches stay shut until the hub's own chain opens them
    // again.
    setTouchesEnabled(false);
    hub()->PauseScoreCounter(false);
}

void GameStateController::ResumeGame() const {
    if (hud()) hud()->ShowTimerAndResumeGame();
}

void GameStateController::PrepareToExit() const {
    if (hud()) hud()->FadeOutContentAndEnableGates(false);
}

void GameStateController::PrepareToRestart() const {
    if (hud()) hud()->FadeOutContentAndEnableGates(true);
}

void GameStateController::RestartGame() const {
    if (!hud()) return;
    ResetCamera();
    hud()->StartNewGame();
}

void GameStateController::PlayGameWithTutorial() const {
    if (!hub()) return;
    // Must come before PlayGame, which runs whatever stage is active.
    dm().setActiveStage(0);
    hub()->PlayGame();
}

// Step 0 turns to the arcade page and step 1 starts the run; other values do nothing.
void GameStateController::PlayArcade(int step) const {
    if (hub() && step == 0) hub()->BtnArcadePressed();
    if (hub() && step == 1) hub()->BtnPlayArcadePressed();
}

// Works from either screen: RestartGame returns early without a HUD, and the second line needs a
// hub.
void GameStateController::PlayStoryGame() const {
    RestartGame();
    if (hub()) hub()->PlayGame();
}

void GameStateController::SaveGame() const {
    if (GameController* run = gc()) run->SaveGame();
}

}  // namespace vorl
