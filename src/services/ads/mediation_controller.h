#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/ad_events.h"

namespace vorl {

enum class TypeAds { None = 0, Inter = 1, Banner = 2, Reward = 4, MRECs = 8, App_Open = 16 };

constexpr TypeAds operator|(TypeAds a, TypeAds b) {
    return static_cast<TypeAds>(static_cast<int>(a) | static_cast<int>(b));
}

/// Drives the mediation SDK: keeps one ad of each kind loading or loaded, retries failed loads with
/// a growing delay, and turns the SDK's reports into results and analytics events.
class MediationController : public Component {
public:
    using Callback = std::function<void(bool)>;

    /// The first one to wake, which outlasts its scene. Null before that.
    static MediationController* instance();

    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string bannerAdUnitId;
    std::string mRecAdUnitId;
    std::string appOpenAdUnitId;
    /// The kinds to initialise.
    TypeAds typeAdsUse = TypeAds::None;

    /// Hides the banner and switches all ads on or off. With ads off a reward is given for nothing.
    void SetDisplayAdsVersion(bool canDisplayAds);

    // Interstitials

    bool IsLoadInterstitial() const { return IsReady(AdFormat::Interstitial); }
    void LoadInterstitial() { LoadUnlessReady(AdFormat::Interstitial); }
    void ShowInterstitial();
    /// Restarts the capping period.
    void UpdateSkipTimeInterstitial();
    /// Whether the capping period is over, and the player has touched often enough since.
    bool IsShowInterAds() const;

    // Rewarded videos

    bool IsLoadRewardedAd() const { return IsReady(AdFormat::Rewarded); }
    void LoadRewardedAd() { Load(AdFormat::Rewarded); }
    /// Calls back once, with whether the reward was earned.
    void ShowRewardedAd(Callback onFinishVideo);

    // The fallback app-open ad

    void LoadAppOpenAd() { Load(AdFormat::AppOpen); }
    /// Calls back with true when the ad has closed; with false, and at once, when none is ready.
    void ShowOpenAdIfReady(Callback callback);
    void ShowAdIfReady();

    // The banner and the MREC

    /// Whether the banner has ever loaded.
    bool isBannerLoaded() const { return isBannerLoaded_; }
    /// False while the MREC is up or ads are off.
    bool ShowBanner();
    void HideBanner() { SetVisible(AdFormat::Banner, false); }
    void ShowMRECAds();
    void HideMRECAds();
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();

    // Rewarded interstitials, which `typeAdsUse` has no flag for

    void InitializeRewardedInterstitialAds();
    void LoadRewardedInterstitialAd() { LoadUnlessReady(AdFormat::RewardedInterstitial); }
    bool IsRewardedInterstitialAdReady() const { return IsReady(AdFormat::RewardedInterstitial); }
    void ShowRewardedInterstitialAd(const std::string& placement);

    static void OnAdRevenuePaidEvent(const AdInfo& info);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOpenAds();
    void InitializeMRecAds();
    void InitializeBannerAds();
    /// Loads the format's first ad, the next after each show, and again after each failure.
    void KeepLoaded(AdFormat format, void (MediationController::*request)());
    template <class... Args>
    void LogOn(Event<Args...>& event, const char* eventName);
    void TraceOn(Event<>& event, const char* line);

    const std::string& adUnitId(AdFormat format) const;
    int& retryAttempt(AdFormat format) { return retryAttempts_.at(static_cast<int>(format)); }
    bool IsReady(AdFormat format) const;
    void Load(AdFormat format);
    void LoadUnlessReady(AdFormat format);
    void Show(AdFormat format, const std::string& placement = {});
    void SetVisible(AdFormat format, bool visible);

    /// Load failures in a row, by format.
    std::array<int, kAdFormatCount> retryAttempts_{};
    Callback onFinishVideo_;
    Callback openAdsCallback_;
    double timeOfEndSkip_ = 0;
    bool canDisplayAds_ = true;
    bool canShowBanner_ = true;
    bool isBannerLoaded_ = false;
    bool isBannerShowing_ = false;
    bool isMRecShowing_ = false;
};

}  // namespace vorl
