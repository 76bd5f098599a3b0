/*
 * Keeps one screen on the canvas, puts popups and the loading overlay over it, and gates touches
 * for the whole interface. A state change removes the old screen, resets the camera and builds the
 * next screen behind whatever else is open. Opening a popup closes the gate, and the popups_
 * handles tell OnFrame whether one is still alive, in which case the back key is not answered
 * here. The gate itself is the enabled flag of UiEvents, which a countdown can reopen.
 */
#include "screens/game_state_controller.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_events.h"
#include "framework/core/log.h"
#include "screens/popups/popup.h"
#include "screens/screen.h"
#include "services/ads/advertising_manager.h"
#include "services/native/taptic_manager.h"

namespace vorl {

GameStateController* GameStateController::instance() {
    return PerGame<Handle<GameStateController>>();
}

void GameStateController::OnWake() {
    if (instance()) {
        setEnabled(false);
        DestroyComponent();
        return;
    }
    PerGame<Handle<GameStateController>>() = this;
    Input::setMultiTouchEnabled(false);
}

void GameStateController::OnFrame() {
    if (disableTouchesTimer_.Tick()) setTouchesEnabled(true);
    const bool popupOpen = std::ranges::any_of(popups_, [](SceneObject* popup) { return popup; });
    if (!popupOpen && Input::backPressed()) AnswerBackKey();
}

bool GameStateController::touchesEnabled() const {
    return UiEvents::current().enabled;
}

void GameStateController::setTouchesEnabled(bool enabled, CallSite caller) {
    Log::Green(enabled ? "touchesEnabled: True" : "touchesEnabled: False");
    disableTouchesTimer_ = {};
    UiEvents::current().enabled = enabled;
    if (!enabled) gateCloser_ = caller;
}

void GameStateController::disableTouchesFor(float seconds, CallSite caller) {
    setTouchesEnabled(false, caller);
    // Set after the call above, which clears the timer.
    disableTouchesTimer_ = {seconds};
}

std::string GameStateController::gateCloser() const {
    if (!gateCloser_) return "";
    return fmt::format("{} ({}:{})", gateCloser_->function,
                       std::filesystem::path(gateCloser_->file).filename().string(),
                       gateCloser_->line);
}

void GameStateController::setGameState(GameState state) {
    // Setting the current state again does nothing, which is why OnFirstFrame builds the first
    // screen by calling UpdateGameState directly.
    if (std::exchange(gameState_, state) != state) UpdateGameState();
}

void GameStateController::UpdateGameState() {
    if (SceneObject* old = std::exchange(activeScreen_, nullptr)) {
        // At once, so that it neither listens nor moves the camera beside its successor.
        old->setActive(false);
        old->Destroy();
    }
    // Falls between the two screens, so the new one starts from the default pose and whatever it
    // does to the camera while being built is kept.
    ResetCamera();

    switch (gameState_) {
        case GameState::MainMenu: activeScreen_ = PutOnCanvas(mainMenuScreenTemplate); break;
        case GameState::GameActive: activeScreen_ = PutOnCanvas(gameHudTemplate); break;
        case GameState::GameOver:
            Preferences::Checkpoint();  // Too slow for the frames of a run.
            activeScreen_ = PutOnCanvas(gameOverScreenTemplate);
            break;
        // Leaves the canvas without a screen, and returns because there is nothing to reorder
        // below.
        case GameState::Undefined: return;
    }
    // Sends the screen to the back, so that popups already open stay in front of it.
    activeScreen_->setSiblingIndex(0);
}

void GameStateController::ResetCamera() {
    SceneObject& camera = Camera::main()->object();
    camera.setLocalPose({});
    camera.Snap();
}

SceneObject& GameStateController::PutOnCanvas(const Template& recipe) const {
    if (!recipe) throw std::logic_error("the screen manager lacks a template");
    // The recipe is captured by reference, so Instantiate has to run the builder before this
    // function returns. Stretching comes first, which lets the recipe override it.
    const auto stretched = [&recipe](SceneObject& root) {
        root.rect().Stretch();
        recipe.build(root);
    };
    return Instantiate({recipe.name, stretched}, mainCanvas);
}

SceneObject& GameStateController::InstantiatePopup(const Template& popupTemplate) {
    SceneObject& popup = PutOnCanvas(popupTemplate);
    // The handle of a destroyed popup reads as null, so its slot can be used again.
    const auto slot = std::ranges::find_if(popups_, [](SceneObject* taken) { return !taken; });
    if (slot != popups_.end()) *slot = popup;
    return popup;
}

SceneObject& GameStateController::Open(const Template& popupTemplate) {
    // Closed before the popup is made, so that a popup which opens the gate while being built is
    // not overruled.
    setTouchesEnabled(false);
    return InstantiatePopup(popupTemplate);
}

Popup* GameStateController::topPopup() const {
    // Walks from the front child to the back, passing over children that have no Popup component.
    for (int i = mainCanvas->childCount() - 1; i >= 0; --i) {
        if (auto* popup = mainCanvas->child(i).Find<Popup>()) return popup;
    }
    return nullptr;
}

void GameStateController::ShowSpecialOffer(CloseCallback callback) {
    // The template has to carry an AfterRunPopup, and the callback reaches it only after it has
    // been built.
    Open(specialOfferTemplate).Get<AfterRunPopup>().callbackClose = std::move(callback);
}

void GameStateController::ShowPromotionPopup(CloseCallback callback) {
    Open(promotionPopupTemplate).Get<AfterRunPopup>().callbackClose = std::move(callback);
}

void GameStateController::ShowRemoveAdsPopup(CloseCallback callback) {
    Open(removeAdsPopupTemplate).Get<AfterRunPopup>().callbackClose = std::move(callback);
}

void GameStateController::ShowAskNotif() {
    if (dm().doAskNotification()) Open(askNotificationsPopupTemplate);
}

void GameStateController::ShowLoadingOverlay(bool show) {
    // A repeated call returns before it touches the gate. There is thus one overlay at most, and
    // hiding an overlay that is not up cannot open a gate that something else closed.
    if (show == static_cast<bool>(loadingOverlay_)) return;
    setTouchesEnabled(!show);
    if (show) {
        loadingOverlay_ = PutOnCanvas(loadingOverlayTemplate);
        return;
    }
    std::exchange(loadingOverlay_, nullptr)->Destroy();
    ShowBannerIfAllowed();
}

void GameStateController::ShowBannerIfAllowed() {
    if (dm().canShowBannerAndPopup()) AdvertisingManager::Instance()->ShowBanner();
}

void GameStateController::PlayButtonSound() const {
    // The haptic tick needs both settings and device support; the sound plays either way.
    if (dm().tapticEnabled() && dm().tapticOnButtons() && TapticManager::IsSupport()) {
        TapticManager::Selection();
    }
    PlaySound("btn_down");
}

void GameStateController::PlayBuySound() {
    PlaySound("buy");
}
void GameStateController::PlayPopupSound(float sPitch) const {
    PlaySound("popup", sPitch);
}
void GameStateController::PlayFadeSound(float sPitch) const {
    PlaySound("screen_fade", sPitch);
}

}  // namespace vorl
