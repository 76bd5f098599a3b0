#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/mobile_ads_sdk.h"

namespace vorl {

/// Drives the mobile-ads SDK, for the app-open ad of the splash and of every return to the
/// foreground. Failed loads are not retried: the next show that finds no ad asks for one.
class MobileAdsController : public Component {
public:
    /// How long a loaded app-open ad is offered, in seconds.
    static constexpr std::int64_t APPOPEN_TIMEOUT = std::int64_t{4} * 60 * 60;

    /// The first one to wake, which outlasts its scene. Null before that.
    static MobileAdsController* instance();

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string bannerAdUnitId;
    std::string mRecAdUnitId;
    std::string appOpenAdUnitId;
    std::string testDeviceId;
    std::string keyword;
    Event<> OnAdOpeningEvent;

    static bool NoAdsPurchased();

    bool IsAppOpenAdAvailable() const;
    void RequestAndLoadAppOpenAd();
    /// Calls back once, when the ad has closed or has failed to show. With no ad available it only
    /// asks for one, and while one is on screen it does nothing.
    void ShowAppOpenAd(std::function<void()> onAdClosed);

    void RequestAndLoadInterstitialAd();
    bool IsInterstitialAdReady() const { return interstitial_.ready(); }
    void ShowInterstitialAd();
    void DestroyInterstitialAd() { interstitial_ = {}; }

    void RequestAndLoadRewardedAd();
    bool IsRewardedAdReady() const { return rewarded_.ready(); }
    void ShowRewardedAd();

    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    void DestroyBannerAd() { banner_ = {}; }
    void OpenAdInspector();
    void LoadConsentScene();

    static void HandleAdPaidEvent(const AdInfo& value);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    struct Kind;
    /// A loaded ad, with this controller's handlers on it.
    struct HeldAd {
        std::shared_ptr<MobileAd> ad;
        std::vector<Subscription> handlers;

        bool ready() const { return ad && ad->CanShow(); }
        template <class... Args>
        void On(Event<Args...>& event, typename Event<Args...>::Listener handler) {
            handlers.push_back(event.Subscribe(std::move(handler)));
        }
    };

    void OnAppStateChanged(AppState state);
    /// `onLoaded` adds the handlers that only this kind has.
    void Request(const Kind& kind, const std::string& adUnitId, HeldAd& slot,
                 std::function<void()> onLoaded);
    void Hold(const Kind& kind, HeldAd& slot, std::shared_ptr<MobileAd> ad);
    void FinishShow(const Kind& kind);

    HeldAd appOpen_;
    HeldAd interstitial_;
    HeldAd rewarded_;
    HeldAd rewardedInterstitial_;
    HeldAd banner_;
    double appOpenExpireTime_ = 0;
    std::function<void()> onAdClosedEvent_;
    bool appOpenShowing_ = false;
};

}  // namespace vorl
