#pragma once

#include <string_view>

#include "data/r_settings.h"
#include "data/saved.h"
#include "engine/scene/routine.h"

namespace vorl {

/// When ads may appear, and how the game makes room for them.
class AdPacing {
public:
    /// The chances skipped between two interstitials. While it is not positive, the remote setting
    /// is used.
    int AdsInterstitialDelay = 0;

    /// The master switch of banners, interstitials and offer popups.
    bool canShowBannerAndPopup() const;
    bool canShowCrossPromo() const { return false; }

    /// Counts one chance, and answers whether an interstitial took it.
    bool ShowInterstitialIfAvailable(std::string_view placement);
    int intersShownInSession() const { return intersShownInSession_; }
    void setIntersShownInSession(int count) { intersShownInSession_ = count; }
    /// A video or a chest was taken in this run, which spares it the interstitial.
    bool ingameVideoPlayed() const { return ingameVideoPlayed_; }
    void setIngameVideoPlayed(bool played) { ingameVideoPlayed_ = played; }

    /// A video is ready, and the local day's limit of coin videos is not reached.
    bool dailyVideoAvailable();
    void DailyVideoViewsIncrease();
    bool videoViewed() const { return Saved::kVideoViewed.Get(); }
    void setVideoViewed(bool viewed) { Saved::kVideoViewed.Set(viewed); }
    bool upgradeForAds() const { return RSettings::GetBool(RSettings::UpgradeForAds); }
    /// Seconds before a stage popup lets the player skip its chest's video.
    float skipVideoChestDelay() const {
        return RSettings::GetFloat(RSettings::SkipVideoChestDelay);
    }

    /// A stage popup's next chest opens without a video.
    bool giftChestIsFree() const;
    int freeChestsOpened() const { return Saved::kFreeChestsOpened.Get(); }
    void setFreeChestsOpened(int count) { Saved::kFreeChestsOpened.Set(count); }
    bool freeChests1Opened() const { return Saved::kFreeChest1Opened.Get(); }
    void setFreeChests1Opened(bool opened) { Saved::kFreeChest1Opened.Set(opened); }
    bool freeChests2Opened() const { return Saved::kFreeChest2Opened.Get(); }
    void setFreeChests2Opened(bool opened) { Saved::kFreeChest2Opened.Set(opened); }

    // On the next frame, music and banner give way to the ad or come back.
    void FullscreenAdStarted();
    void FullscreenAdFinished();
    void CrosspromoFinished() { FullscreenAdFinished(); }

    void AdBannerShown(bool shown);
    /// Gives the banner that share of the screen's height, and the main canvas the rest.
    void ResizeCanvasWithBannerSize(float bannerAspect, bool bannerOnTop);

protected:
    void ListenToAds();
    Routine ShowBannerRepeat();
    /// Asks the second remote-configuration service for `AdsInterstitialDelay`.
    Routine FetchInterstitialDelay();

private:
    Routine ProcessFullscreenAd(bool started);
    /// Starts the count again on a new local date.
    void CountVideosOfToday();
    void ShowBannerIfAllowed() const;

    int intersShownInSession_ = 0;
    bool ingameVideoPlayed_ = false;
};

}  // namespace vorl
