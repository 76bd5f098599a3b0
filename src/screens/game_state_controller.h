#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/hub_screens.h"
#include "engine/core/call_site.h"
#include "engine/core/timer.h"
#include "engine/scene/scene_object.h"
#include "level/run/run_listeners.h"

namespace vorl {

class GameHudController;
class GameOverController;
class Popup;

/// The title screen, the hub between runs, and a run under its HUD.
enum class GameState : std::uint8_t { Undefined, MainMenu, GameOver, GameActive };

/// The screen manager, on the game scene's canvas. It shows one screen at a time, opens every
/// popup, holds the touch gate, and passes game-flow requests on to whichever screen is up.
class GameStateController : public Component, public HubScreens, public RunScreens {
public:
    /// Hears whether the popup's close cancels the next stage.
    using CloseCallback = std::function<void(bool)>;

    /// The first one to wake: the game scene's. Null outside the game scene.
    static GameStateController* instance();

    explicit GameStateController(GameState first = GameState::MainMenu) : gameState_(first) {}

    Handle<SceneObject> mainCanvas;
    Template mainMenuScreenTemplate, gameOverScreenTemplate, gameHudTemplate;
    Template settingsPopupTemplate, sharingPopupTemplate, shopPopupTemplate, coisShopPopupTemplate,
        roulettePopupTemplate, creditsPopupTemplate, pausePopupTemplate, saveGamePopupTemplate,
        energyRefillTemplate, stageInfoTemplate, stageResultsTemplate, stageDefeatSubTemplate,
        newLevelPopupTemplate, rateUsPopupTemplate, askNotificationsPopupTemplate,
        loadingOverlayTemplate, confirmExitTemplate, specialOfferTemplate, missionsPopupTemplate,
        languagesPopupTemplate, dailyRewardTemplate, promotionPopupTemplate, removeAdsPopupTemplate;

    // The touch gate: while it is closed, no button of any screen or popup reacts.

    bool touchesEnabled() const;
    /// Cancels a timed block.
    void setTouchesEnabled(bool enabled, CallSite caller = CallSite::Here()) override;
    void disableTouchesFor(float seconds, CallSite caller = CallSite::Here()) override;
    /// The function that closed the gate last, with its file and line, as "Open (popup.cpp:18)";
    /// empty until one has.
    std::string gateCloser() const;

    // Screens

    GameState gameState() const { return gameState_; }
    /// Swaps the screen, unless the state is the same.
    void setGameState(GameState state);
    void UpdateGameState();
    /// Null while another screen is up.
    GameHudController* hud() const;
    GameOverController* hub() const;
    ScreenRect* mainCanvasRect() override { return mainCanvas ? &mainCanvas->rect() : nullptr; }

    // Popups. An opener closes the gate, and the popup opens it again when it is ready.

    /// Above everything else. It leaves the gate alone.
    SceneObject& InstantiatePopup(const Template& popupTemplate);
    /// The one popup that may answer the back key, or null.
    Popup* topPopup() const;

    void ShowSettings() { Open(settingsPopupTemplate); }
    void ShowSharing() { Open(sharingPopupTemplate); }
    void ShowShop() { Open(shopPopupTemplate); }
    void ShowCredits() { Open(creditsPopupTemplate); }
    void ShowPause() { Open(pausePopupTemplate); }
    void ShowSaveGame() override { Open(saveGamePopupTemplate); }
    void ShowEnergyRefill() { Open(energyRefillTemplate); }
    void ShowStageInfo() { Open(stageInfoTemplate); }
    void ShowStageResults() override { Open(stageResultsTemplate); }
    void ShowStageDefeat() override { Open(stageDefeatSubTemplate); }
    void ShowRateUs() { Open(rateUsPopupTemplate); }
    void ShowConfirmExit() { Open(confirmExitTemplate); }
    void ShowMissions() { Open(missionsPopupTemplate); }
    void ShowLanguages() { Open(languagesPopupTemplate); }
    void ShowDailyReward() { Open(dailyRewardTemplate); }
    void ShowSpecialOffer(CloseCallback callback);
    void ShowPromotionPopup(CloseCallback callback);
    void ShowRemoveAdsPopup(CloseCallback callback);
    void ShowRoulette(int instantStarts);
    /// Only when the player is due to be asked.
    void ShowAskNotif();
    /// The hub's coins page or an open shop's; else, or when forced, the coins popup.
    void ShowCoinsShop(bool forceCoinsPopup);
    /// Holds the hub's count-up until `ResumeGameOver`.
    void ShowNewLevel();
    void ResumeGameOver();
    /// Blocks input while the store is busy.
    void ShowLoadingOverlay(bool show) override;
    static void ShowBannerIfAllowed();

    // Game flow. An operation of the HUD or the hub does nothing while another screen is up.

    void ResumeGame() const;
    void PrepareToExit() const;
    void PrepareToRestart() const;
    void RestartGame() const;
    void PlayGameWithTutorial() const;
    /// Step 0 shows the hub's arcade page, step 1 starts the run.
    void PlayArcade(int step) const;
    /// Plays the data hub's `activeStage`.
    void PlayStoryGame() const;
    /// The revive.
    void SaveGame() const;

    // Interface sounds

    void PlayButtonSound() const;
    void PlayBuySound() override;
    void PlayPopupSound(float sPitch) const;
    void PlayFadeSound(float sPitch) const;

protected:
    void OnWake() override;
    void OnFirstFrame() override { UpdateGameState(); }

private:
    void OnFrame() override;

    SceneObject& Open(const Template& popupTemplate);
    SceneObject& PutOnCanvas(const Template& recipe) const;
    void AnswerBackKey() const;
    static void ResetCamera();

    GameState gameState_;
    Handle<SceneObject> activeScreen_;
    Handle<SceneObject> loadingOverlay_;
    std::array<Handle<SceneObject>, 4> popups_;
    Countdown disableTouchesTimer_;
    std::optional<CallSite> gateCloser_;
};

}  // namespace vorl
