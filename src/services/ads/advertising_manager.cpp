/*
 * Passes the game's requests for ads to the mediation controller, and turns the controller's
 * reports into events for the rest of the game. Each request first checks that a controller
 * exists. One video result can be pending at a time, and it is held here rather than by the
 * controller's callback.
 */
#include "services/ads/advertising_manager.h"

#include <utility>

#include "framework/core/custom_debug.h"
#include "services/ads/mediation_controller.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

/// Asks for an interstitial when it finds none.
bool FindInterstitial() {
    auto* mediation = MediationController::instance();
    if (!mediation) return false;
    if (mediation->IsLoadInterstitial()) return true;
    mediation->LoadInterstitial();
    return false;
}

}  // namespace

void AdvertisingManager::Initialize(bool /*initAll*/) {
    if (isAdsInitialized_) return;
    CustomDebug::Log("AdvertisingManager: Initialize");
    isAdsInitialized_ = true;
}

bool AdvertisingManager::IsVideoAvailable() const {
    const auto* mediation = MediationController::instance();
    return mediation && mediation->IsLoadRewardedAd();
}

void AdvertisingManager::ShowVideo(VideoCallback callback, std::string_view /*placement*/) {
    if (!IsVideoAvailable()) {
        if (callback) callback(false);
        return;
    }
    // Kept in a member, not in the lambda below, so that `ResetVideoCallback` can drop it while
    // the video plays; the lambda then finds nothing to call.
    callbackVideo_ = std::move(callback);
    MediationController::instance()->ShowRewardedAd([this](bool rewarded) {
        // The member is emptied before the call, so a callback that asks for another video does
        // not have its new callback wiped afterwards.
        if (const auto pending = std::exchange(callbackVideo_, nullptr)) pending(rewarded);
    });
}

bool AdvertisingManager::IsInterstitialAvailable() {
    return !isInterstitialShowing_ && FindInterstitial();
}

void AdvertisingManager::ShowInterstitial(std::string_view /*placement*/) {
    CustomDebug::Log("ShowInterstitial");
    if (!FindInterstitial()) return;
    // Logs the request, not a display: the controller can still decline. `isInterstitialShowing_`
    // changes only when the controller reports through the two methods below.
    AnalyticsManager::Instance()->LogUIEvent(AnalyticsNetwork::Ads,
                                             AdAnalyticsKeys::INTERSTITIAL_SHOW);
    MediationController::instance()->ShowInterstitial();
}

void AdvertisingManager::OnInterstitialShow(bool result) {
    if (!result) return;
    isInterstitialShowing_ = true;
    OnInterstitialAdStarted.Raise();
}

void AdvertisingManager::OnInterstitialFinish() {
    isInterstitialShowing_ = false;
    OnInterstitialAdFinish.Raise();
}

void AdvertisingManager::ShowBanner() {
    CustomDebug::Log("ShowBanner");
    auto* mediation = MediationController::instance();
    if (!mediation || !mediation->isBannerLoaded()) return;
    mediation->ShowBanner();
    OnBannerShown.Raise(true);
}

void AdvertisingManager::HideBanner() {
    if (auto* mediation = MediationController::instance()) mediation->HideBanner();
    // Raised even when there is no controller or no banner was visible, so listeners have to bear
    // a repeated false.
    OnBannerShown.Raise(false);
}

void AdvertisingManager::ShowCrossPromo() {
    CustomDebug::Log("ShowCrossPromo");
}

}  // namespace vorl
