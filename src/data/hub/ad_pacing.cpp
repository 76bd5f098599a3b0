/*
 * Decides when banners, interstitials and videos may appear, and fits the main canvas around a
 * banner. canShowBannerAndPopup gates banners and interstitials, while daily videos have a saved
 * count and limit of their own. ListenToAds connects the ad manager's events: a fullscreen ad's
 * start and finish switch music and banner one frame later, and a banner's own event passes
 * through AdBannerShown to the canvas size. The skipped chances and the day's videos are saved, so
 * they carry over between launches.
 */
#include "data/hub/ad_pacing.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/stamps.h"
#include "data/hub_screens.h"
#include "engine/render/camera.h"
#include "engine/scene/screen_rect.h"
#include "framework/core/log.h"
#include "services/ads/advertising_manager.h"
#include "services/ads/mediation_sdk.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/native_wrappers.h"
#include "services/services.h"

namespace vorl {
namespace {

constexpr float kBannerPeriod = 30;
// These come to about 0.124 and 0.156 of the screen's height.
constexpr float kTabletBannerShare = 90.0f / 728;
constexpr float kPhoneBannerShare = 50.0f / 320;

/// Without a leading zero: ".16".
std::string TwoDecimals(float value) {
    const std::string text = fmt::format("{:.2f}", value);
    return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace

bool AdPacing::canShowBannerAndPopup() const {
    const DataManager& hub = HubOf(*this);
    // The comparison is strict: with GamesToMonetize at 3, ads begin once gamesPlayed reaches 4.
    return hub.tutorialComplete() && !hub.rcNoAdsPurchased() &&
           hub.gamesPlayed() > RSettings::GetInt(RSettings::GamesToMonetize) &&
           AnalyticsManager::Instance()->IsInitialized();
}

bool AdPacing::ShowInterstitialIfAvailable(std::string_view placement) {
    if (!canShowBannerAndPopup()) return false;
    // The remote setting is copied once and then kept; a positive delay that has been set from
    // elsewhere is not overwritten.
    if (AdsInterstitialDelay <= 0)
        AdsInterstitialDelay = RSettings::GetInt(RSettings::AdsInterstitialDelay);

    const int chances = Saved::kSkippedInterstitials.Get() + 1;
    // With a delay of 3, chances 1, 2 and 3 are skipped and the 4th may show the ad. A chance lost
    // because no ad was ready, or because of a video in this run, still raises the count, so the
    // ad comes at the first chance that is free of both.
    if (chances <= AdsInterstitialDelay ||
        !AdvertisingManager::Instance()->IsInterstitialAvailable() || ingameVideoPlayed_) {
        Saved::kSkippedInterstitials.Set(chances);
        return false;
    }
    AdvertisingManager::Instance()->ShowInterstitial(placement);
    Saved::kSkippedInterstitials.Set(0);
    ++intersShownInSession_;
    return true;
}

bool AdPacing::dailyVideoAvailable() {
    const int limit = RSettings::GetInt(RSettings::AdsDailyVideoLimit);
    // A negative limit means no limit, and the count is then left alone. A limit of 0 refuses
    // every video.
    if (limit >= 0) {
        CountVideosOfToday();
        if (Saved::kDailyVideoViews.Get() >= limit) return false;
    }
    return AdvertisingManager::Instance()->IsVideoAvailable();
}

void AdPacing::DailyVideoViewsIncrease() {
    // A video that ends on another date than it began counts for the date that it ends on.
    CountVideosOfToday();
    Saved::kDailyVideoViews.Set(Saved::kDailyVideoViews.Get() + 1);
}

void AdPacing::CountVideosOfToday() {
    const std::string today = LocalDate();
    const std::string daySaved = Saved::kDailyVideoDate.Get();
    Console::Write(LogLevel::Info, fmt::format("daySaved: {}, today: {}", daySaved, today));
    // Any other date starts the count again, an earlier one included.
    if (today != daySaved) {
        Saved::kDailyVideoDate.Set(today);
        Saved::kDailyVideoViews.Set(0);
    }
}

bool AdPacing::giftChestIsFree() const {
    const DataManager& hub = HubOf(*this);
    // During the tutorial only the roulette stage gives a free chest, whatever the count of opened
    // ones.
    if (!hub.tutorialComplete()) return hub.tutorialStage() == TutorialStage::Roulette;
    // With FreeChestsCount at 2, the chest is free after 0 or 1 opened, and no longer after 2.
    return freeChestsOpened() < RSettings::GetInt(RSettings::FreeChestsCount);
}

void AdPacing::ListenToAds() {
    using Ads = AdvertisingManager;
    // Listen and StartRoutine belong to the whole hub, which this topic is a base of, so they are
    // reached through HubOf.
    DataManager& hub = HubOf(*this);
    // The list holds pointers, so the listeners join the manager's own events and not copies of
    // them.
    for (Event<>* started :
         {&Ads::OnVideoAdStarted, &Ads::OnInterstitialAdStarted, &Ads::OnCrosspromoAdStarted}) {
        hub.Listen(*started, [this] { FullscreenAdStarted(); });
    }
    for (Event<>* finished : {&Ads::OnVideoAdFinish, &Ads::OnInterstitialAdFinish}) {
        hub.Listen(*finished, [this] { FullscreenAdFinished(); });
    }
    hub.Listen(Ads::OnCrosspromoAdFinish, [this] { CrosspromoFinished(); });
    hub.Listen(Ads::OnBannerShown, [this](bool shown) { AdBannerShown(shown); });
}

void AdPacing::FullscreenAdStarted() {
    HubOf(*this).StartRoutine(ProcessFullscreenAd(true));
}

void AdPacing::FullscreenAdFinished() {
    HubOf(*this).StartRoutine(ProcessFullscreenAd(false));
}

Routine AdPacing::ProcessFullscreenAd(bool started) {
    co_await NextFrame();
    // After the ad, the music comes back only if the player has not muted it.
    DataManager::OnMusicMute.Raise(started || HubOf(*this).muteMusic());
    if (started) {
        AdvertisingManager::Instance()->HideBanner();
    } else {
        // Asks for permission again, since it may have changed while the ad ran.
        ShowBannerIfAllowed();
    }
}

Routine AdPacing::ShowBannerRepeat() {
    // Tries at once and then every 30 seconds for as long as the routine lives. This is how a
    // banner first appears after the conditions for it come true in mid-session.
    for (;;) {
        ShowBannerIfAllowed();
        co_await Seconds(kBannerPeriod);
    }
}

void AdPacing::ShowBannerIfAllowed() const {
    if (canShowBannerAndPopup()) AdvertisingManager::Instance()->ShowBanner();
}

void AdPacing::AdBannerShown(bool shown) {
    Log::Error(fmt::format("xxx AdBannerShown: {}", shown));
    const float fullShare =
        Services::current().mediation->IsTablet() ? kTabletBannerShare : kPhoneBannerShare;
    // A hidden banner has a share of 0, which gives the canvas the whole safe area again.
    const float share = shown ? fullShare : 0;
    Log::Error(fmt::format("bannerAspect: {}", share));
    ResizeCanvasWithBannerSize(share, false);
}

void AdPacing::ResizeCanvasWithBannerSize(float bannerAspect, bool bannerOnTop) {
    Log::Error(fmt::format("ResizeCanvasWithBannerSize bannerAspect: {}, bannerOnTop: {}",
                           TwoDecimals(bannerAspect), bannerOnTop));
    HubScreens* screens = HubScreens::Find();
    ScreenRect* canvas = screens ? screens->mainCanvasRect() : nullptr;
    const Camera* camera = Camera::main();
    // Without a canvas or a camera there is nothing to resize, and the share is not remembered for
    // later.
    if (!canvas || !camera) return;

    // Insets and shares are fractions of the screen.
    const Rect safe = ScreenSafeArea::GetScreenSafeRect();
    const float right = 1 - safe.width - safe.x;
    float top = safe.y;
    float bottom = 1 - safe.height - safe.y;
    // A reference, so that adding the share below changes top or bottom itself.
    float& bannerSide = bannerOnTop ? top : bottom;
    float share = bannerAspect;
    // Lets the banner cover the inset on its side instead of sitting beyond it. With a bottom
    // inset of 0.04 and a share of 0.156, 0.116 remains to be added, and the bottom margin becomes
    // 0.156 in all, not 0.196.
    if (RSettings::GetBool(RSettings::IgnoreSafeAreaForBanner) && share > bannerSide)
        share -= bannerSide;
    bannerSide += share;

    // orthographicSize is half the view's height in world units, hence the factor of 2; the aspect
    // turns the height into the width.
    const Vec2 screen = 2 * camera->orthographicSize * kPixelsPerUnit * Vec2(camera->aspect(), 1);
    canvas->setSizeDelta(screen * Vec2(safe.width, safe.height - share));
    // Half the difference of opposite margins moves the canvas to the middle of what is left: a
    // bottom of 0.2 and a top of 0.1 shift it up by 0.05 of the screen's height.
    canvas->setAnchoredPosition(screen * Vec2(safe.x - right, bottom - top) / 2.0f);
}

}  // namespace vorl
