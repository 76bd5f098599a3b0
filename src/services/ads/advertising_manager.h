#pragma once

#include <functional>
#include <string_view>

#include "framework/core/singleton.h"

namespace vorl {

/// The one door to rewarded videos, interstitials and the banner. Without a `MediationController`
/// no ad is ever available.
class AdvertisingManager : public Singleton<AdvertisingManager> {
public:
    using VideoCallback = std::function<void(bool rewarded)>;

    static inline Event<> OnInterstitialAdStarted;
    static inline Event<> OnInterstitialAdFinish;
    static inline Event<bool> OnBannerShown;
    /// A video has loaded. The next one never has yet when the last one's result comes in.
    static inline Event<> OnVideoReady;
    // Never raised: a video leaves the music and the banner alone, and there is no cross-promotion.
    static inline Event<> OnVideoAdStarted;
    static inline Event<> OnVideoAdFinish;
    static inline Event<> OnCrosspromoAdStarted;
    static inline Event<> OnCrosspromoAdFinish;

    /// Starts nothing: each SDK is started by its own controller.
    void Initialize(bool initAll);
    bool isAdsInitialized() const { return isAdsInitialized_; }

    bool IsVideoAvailable() const;
    /// Calls back at most once; with false, and at once, when no video is ready.
    void ShowVideo(VideoCallback callback, std::string_view placement = {});
    /// Drops the result of the pending video. Whoever asked for it calls this before going away.
    void ResetVideoCallback() { callbackVideo_ = nullptr; }

    /// Starts loading one when none is ready.
    bool IsInterstitialAvailable();
    void ShowInterstitial(std::string_view placement = {});
    bool isInterstitialShowing() const { return isInterstitialShowing_; }

    /// Does nothing until a banner has loaded.
    void ShowBanner();
    void HideBanner();

    bool IsCrossPromoAvailable() const { return false; }
    bool IsCrossPromoShowing() const { return false; }
    void ShowCrossPromo();

    // The mediation controller's reports
    void OnInterstitialShow(bool result);
    void OnInterstitialFinish();

private:
    using Singleton::Initialize;

    VideoCallback callbackVideo_;
    bool isInterstitialShowing_ = false;
    bool isAdsInitialized_ = false;
};

}  // namespace vorl
