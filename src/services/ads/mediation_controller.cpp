/*
 * Starts the ad SDK on the first frame, sets up the formats chosen in `typeAdsUse`, and turns the
 * SDK's events into analytics, new loads and answers to callers. `KeepLoaded` gives the
 * full-screen formats their common cycle of loading, retrying and loading again after a show. A
 * caller's callback waits in a member until one of the events answers it. Interstitials and
 * rewarded videos share one pause, which `IsShowInterAds` reads.
 */
#include "services/ads/mediation_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "framework/core/log.h"
#include "services/ads/advertising_manager.h"
#include "services/ads/analytics_revenue_ads.h"
#include "services/ads/first_instance.h"
#include "services/ads/mediation_sdk.h"
#include "services/analytics/analytics_manager.h"
#include "services/services.h"

namespace vorl {
namespace {

/// The delay before a retry doubles with each failure, up to 2 to this power, in seconds.
constexpr int kLongestRetryExponent = 6;
constexpr int kDefaultCappingTime = 20;
constexpr int kDefaultTouchesToShow = 2;

// Looked up at each call, so it follows the services that are current.
MediationSdk& Sdk() {
    return *Services::current().mediation;
}

void LogEvent(std::string_view name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEventAtOnce(name);
}

void Trace(std::string_view line) {
    Console::Write(LogLevel::Info, line);
}

/// Calls a pending callback, which then is pending no more.
void Answer(MediationController::Callback& pending, bool result) {
    // Emptying `pending` first lets the callback start another show that fills it again, and makes
    // a second answer to the same show do nothing.
    if (const auto callback = std::exchange(pending, nullptr)) callback(result);
}

}  // namespace

// Null until a controller has woken and been registered by `KeepFirstInstance`.
MediationController* MediationController::instance() {
    return PerGame<Handle<MediationController>>();
}

void MediationController::OnWake() {
    KeepFirstInstance(*this);
}

void MediationController::OnFirstFrame() {
    // Waits for the first frame, by when `OnWake` has settled which instance stays.
    Sdk().Initialize(sdkKey, [this] { OnSdkInitialized(); });
}

void MediationController::OnSdkInitialized() {
    Trace("Mediation SDK initialized");
    // The values combine as bits, and a kind is in use when adding it changes nothing: with 5 in
    // use, 5 | 4 is still 5, but 5 | 2 is 7.
    const auto uses = [this](TypeAds kind) { return (typeAdsUse | kind) == typeAdsUse; };
    if (uses(TypeAds::Inter)) InitializeInterstitialAds();
    if (uses(TypeAds::Reward)) InitializeRewardedAds();
    if (uses(TypeAds::MRECs)) InitializeMRecAds();
    if (uses(TypeAds::Banner)) InitializeBannerAds();
    if (uses(TypeAds::App_Open)) InitializeAppOpenAds();
}

// Without ads, a rewarded request is answered with true at once and an app-open request with
// false, while an interstitial or banner request shows nothing. The banner is hidden whichever way
// the flag goes, so it takes a new `ShowBanner` to bring it back.
void MediationController::SetDisplayAdsVersion(bool canDisplayAds) {
    HideBanner();
    canDisplayAds_ = canDisplayAds;
}

void MediationController::OnAdRevenuePaidEvent(const AdInfo& info) {
    AnalyticsRevenueAds::SendEvent(info);
}

// What the formats share

template <class... Args>
void MediationController::LogOn(Event<Args...>& event, const char* eventName) {
    // Drops whatever the event carries. Only the pointer to the name is captured, so the name has
    // to outlive the listener, as a literal does.
    Listen(event, [eventName](Args...) { LogEvent(eventName); });
}

void MediationController::TraceOn(Event<>& event, const char* line) {
    Listen(event, [line] { Trace(line); });
}

// Keeps one ad of a format in stock. `request` is the format's own load method, used for the first
// load, for each retry and after each show.
void MediationController::KeepLoaded(AdFormat format, void (MediationController::*request)()) {
    AdEvents& events = Sdk().events(format);
    const auto load = [this, request] { (this->*request)(); };
    Listen(events.loaded, [this, format] { retryAttempt(format) = 0; });
    Listen(events.loadFailed, [this, format, load](const AdError&) {
        // The counter rises before it is used, so the waits are 2, 4, 8, 16 and 32 seconds, then
        // 64 for the sixth failure and all later ones. A successful load starts the row again.
        const int exponent = std::min(++retryAttempt(format), kLongestRetryExponent);
        CallAfter(static_cast<float>(1 << exponent), load);
    });
    // A show ends in this event or in `hidden`, and either way the next ad is requested.
    Listen(events.displayFailed, [load](const AdError&) { load(); });
    Listen(events.hidden, load);
    Listen(events.revenuePaid, &OnAdRevenuePaidEvent);
    // Comes after the listeners above, so that they hear the result even if it arrives at once.
    load();
}

const std::string& MediationController::adUnitId(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return interstitialAdUnitId;
        case AdFormat::Rewarded: return rewardedAdUnitId;
        case AdFormat::RewardedInterstitial: return rewardedInterstitialAdUnitId;
        case AdFormat::AppOpen: return appOpenAdUnitId;
        case AdFormat::Banner: return bannerAdUnitId;
        // Leaves the switch for the return below, which gives the function a result on every path.
        case AdFormat::MRec: break;
    }
    return mRecAdUnitId;
}

bool MediationController::IsReady(AdFormat format) const {
    return Sdk().IsReady(format, adUnitId(format));
}

void MediationController::Load(AdFormat format) {
    Sdk().Load(format, adUnitId(format));
}

void MediationController::LoadUnlessReady(AdFormat format) {
    if (!IsReady(format)) Load(format);
}

void MediationController::Show(AdFormat format, const std::string& placement) {
    Sdk().Show(format, adUnitId(format), placement);
}

void MediationController::SetVisible(AdFormat format, bool visible) {
    Sdk().SetViewVisible(format, adUnitId(format), visible);
}

// Interstitials

void MediationController::InitializeInterstitialAds() {
    AdEvents& events = Sdk().events(AdFormat::Interstitial);
    LogOn(events.loadFailed, "ad_inter_load_fail");
    LogOn(events.displayFailed, "ad_inter_display_fail");
    LogOn(events.clicked, "ad_inter_clicked");
    TraceOn(events.displayed, "InterstitialDisplayedEvent");
    TraceOn(events.hidden, "Interstitial dismissed");
    KeepLoaded(AdFormat::Interstitial, &MediationController::LoadInterstitial);

    Listen(events.clicked, [this] { retryAttempt(AdFormat::Interstitial) = 0; });
    Listen(events.displayed, [] {
        // Stores the mark at the first display only; afterwards the stored 1 fails the test.
        if (Preferences::GetInt("isFirstShow") <= 0) Preferences::SetInt("isFirstShow", 1);
        LogEvent("ad_inter_diplayed");
        // Reported when the ad is really on screen, not when it is requested, so a show that fails
        // never counts as showing.
        AdvertisingManager::Instance()->OnInterstitialShow(true);
    });
    Listen(events.hidden, [this] {
        UpdateSkipTimeInterstitial();
        AdvertisingManager::Instance()->OnInterstitialFinish();
    });
}

void MediationController::ShowInterstitial() {
    Log::Error("xxx ShowInterstitial start");
    LogEvent("ad_inter_call_show");
    // Without an ad this call is given up. The load it starts serves a later call and does not
    // show the ad by itself.
    if (!IsLoadInterstitial()) {
        LoadInterstitial();
        return;
    }
    LogEvent("ad_inter_available");
    if (!canDisplayAds_) return;
    // The pause is set here and again when the ad closes, so time spent in the ad does not use it
    // up: with 20 seconds, a show at 100 blocks until 120, and closing at 130 moves that to 150.
    UpdateSkipTimeInterstitial();
    Show(AdFormat::Interstitial);
}

// Begins a new pause and makes the touches count from 0 again. A rewarded video that closes does
// the same.
void MediationController::UpdateSkipTimeInterstitial() {
    Log::Error("xxx updateSkipTimeInterstitial");
    // Unscaled time keeps the pause the same length when the game is slowed or paused. The length
    // is read anew each time, so a changed preference applies from the next pause.
    timeOfEndSkip_ =
        Time::unscaledNow() + Preferences::GetInt("inter_ad_capping_time", kDefaultCappingTime);
    Preferences::SetInt("touch_count", 0);
    Preferences::SetInt("level_count", 0);
}

// Says whether the pacing rules allow an interstitial, not whether one is loaded.
// `ShowInterstitial` does not ask it, so a caller who wants the pacing has to. The events mark how
// far each check got.
bool MediationController::IsShowInterAds() const {
    LogEvent("ad_inter_check_ready");
    if (Preferences::GetInt("open_ad_on_off", 1) != 1) return false;
    // The final instant still belongs to the pause: one that ends at 120 blocks at exactly 120.
    if (timeOfEndSkip_ >= Time::unscaledNow()) return false;
    LogEvent("ad_inter_passed_capping_time");
    const int touchesToShow = Preferences::GetInt("touch_count_to_show", kDefaultTouchesToShow);
    // With the default of 2, a count of 0 or 1 is refused and 2 passes.
    if (Preferences::GetInt("touch_count") < touchesToShow) return false;
    LogEvent("ad_inter_passed_touch");
    return true;
}

// Rewarded videos

void MediationController::InitializeRewardedAds() {
    AdEvents& events = Sdk().events(AdFormat::Rewarded);
    LogOn(events.loadFailed, "ad_reward_load_fail");
    LogOn(events.displayFailed, "ad_reward_display_fail");
    LogOn(events.displayed, "ad_reward_displayed");
    LogOn(events.clicked, "ad_reward_clicked");
    LogOn(events.rewardReceived, "ad_rewarded_ad_completed");
    TraceOn(events.loaded, "Rewarded ad loaded");
    TraceOn(events.displayed, "Rewarded ad displayed");
    TraceOn(events.clicked, "Rewarded ad clicked");
    TraceOn(events.hidden, "Rewarded ad dismissed");
    KeepLoaded(AdFormat::Rewarded, &MediationController::LoadRewardedAd);

    // Lets a `VideoButton` that says there is no ad turn back into an offer.
    Listen(events.loaded, [] { AdvertisingManager::OnVideoReady.Raise(); });
    // The reward comes before `hidden`, so this true empties the pending callback and the false
    // sent at `hidden` reaches nobody. A video closed without a reward has only the `hidden`
    // answer, which is false.
    Listen(events.rewardReceived, [this](int /*amount*/) { Answer(onFinishVideo_, true); });
    Listen(events.displayFailed, [this](const AdError&) { Answer(onFinishVideo_, false); });
    Listen(events.hidden, [this] {
        UpdateSkipTimeInterstitial();
        Answer(onFinishVideo_, false);
    });
}

void MediationController::ShowRewardedAd(Callback onFinishVideo) {
    if (!canDisplayAds_) {
        Answer(onFinishVideo, true);
        return;
    }
    LogEvent("ad_rewarded_call_show");
    // No load is requested here, because the cycle in `KeepLoaded` already sees to the next ad.
    if (!IsLoadRewardedAd()) {
        Answer(onFinishVideo, false);
        return;
    }
    // Stored before the show, so that its events find someone to answer.
    onFinishVideo_ = std::move(onFinishVideo);
    LogEvent("ad_rewarded_check_ready");
    Show(AdFormat::Rewarded);
}

// The fallback app-open ad

void MediationController::InitializeAppOpenAds() {
    AdEvents& events = Sdk().events(AdFormat::AppOpen);
    // For this format true means that an ad was shown and closed, and false that none was seen.
    Listen(events.hidden, [this] { Answer(openAdsCallback_, true); });
    Listen(events.displayFailed, [this](const AdError&) { Answer(openAdsCallback_, false); });
    Listen(events.clicked, [this] { retryAttempt(AdFormat::AppOpen) = 0; });

    LogOn(events.loadFailed, "ad_app_open_load_fail");
    LogOn(events.displayFailed, "ad_app_open_display_fail");
    LogOn(events.clicked, "ad_app_open_clicked");
    LogOn(events.displayed, "ad_app_open_diplayed");
    KeepLoaded(AdFormat::AppOpen, &MediationController::LoadAppOpenAd);
}

// Answers the callback once for each call: at once with false when ads are off or none is ready,
// otherwise when the ad closes or fails to display.
void MediationController::ShowOpenAdIfReady(Callback callback) {
    if (!canDisplayAds_) {
        Answer(callback, false);
        return;
    }
    LogEvent("ad_app_open_call_show");
    if (IsReady(AdFormat::AppOpen)) {
        openAdsCallback_ = std::move(callback);
        LogEvent("ad_app_open_available");
    } else {
        Answer(callback, false);
    }
    // After a false answer this only starts a load for a later call, since its caller is no longer
    // waiting.
    ShowAdIfReady();
}

void MediationController::ShowAdIfReady() {
    if (IsReady(AdFormat::AppOpen)) {
        Show(AdFormat::AppOpen);
    } else {
        LoadAppOpenAd();
    }
}

// The banner and the MREC

void MediationController::InitializeBannerAds() {
    AdEvents& events = Sdk().events(AdFormat::Banner);
    // The listeners are attached before the view is created, so a load that the creation sets off
    // is not missed.
    Listen(events.revenuePaid, &OnAdRevenuePaidEvent);
    // `AdvertisingManager` shows no banner until this has happened.
    Listen(events.loaded, [this] { isBannerLoaded_ = true; });
    Sdk().CreateView(AdFormat::Banner, bannerAdUnitId, AdPosition::BottomCenter);
    Sdk().SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "false");
    Sdk().SetBannerBackgroundColor(bannerAdUnitId, kBlack);
}

void MediationController::InitializeMRecAds() {
    Trace("CreateMRec");
    Sdk().CreateView(AdFormat::MRec, mRecAdUnitId, AdPosition::BottomCenter);
    AdEvents& events = Sdk().events(AdFormat::MRec);
    LogOn(events.loadFailed, "ad_mrec_load_fail");
    LogOn(events.clicked, "ad_mrec_clicked");
    LogOn(events.expanded, "ad_mrec_expanded");
    Listen(events.revenuePaid, &OnAdRevenuePaidEvent);
    Listen(events.loadFailed, [this](const AdError&) { Load(AdFormat::MRec); });
    Load(AdFormat::MRec);
}

bool MediationController::ShowBanner() {
    if (!canShowBanner_ || !canDisplayAds_) return false;
    SetVisible(AdFormat::Banner, true);
    return true;
}

void MediationController::ShowMRECAds() {
    if (!canDisplayAds_) return;
    // Both views sit at the bottom centre, so `ShowBanner` is refused while the MREC is up.
    canShowBanner_ = false;
    SetVisible(AdFormat::MRec, true);
}

void MediationController::HideMRECAds() {
    // Only lifts the refusal. A banner that was refused in the meantime has to be asked for again.
    canShowBanner_ = true;
    SetVisible(AdFormat::MRec, false);
}

void MediationController::ToggleBannerVisibility() {
    isBannerShowing_ = !isBannerShowing_;
    SetVisible(AdFormat::Banner, isBannerShowing_);
}

void MediationController::ToggleMRecVisibility() {
    isMRecShowing_ = !isMRecShowing_;
    SetVisible(AdFormat::MRec, isMRecShowing_);
}

// Rewarded interstitials

void MediationController::InitializeRewardedInterstitialAds() {
    // The listeners here write to the console alone; the analytics hear of this format only
    // through the revenue that `KeepLoaded` passes on.
    AdEvents& events = Sdk().events(AdFormat::RewardedInterstitial);
    Listen(events.loadFailed, [](const AdError& error) {
        Trace(
            fmt::format("Rewarded interstitial ad failed to load with error code: {}", error.code));
    });
    Listen(events.displayFailed, [](const AdError& error) {
        Trace(fmt::format("Rewarded interstitial ad failed to display with error code: {}",
                          error.code));
    });
    TraceOn(events.displayed, "Rewarded interstitial ad displayed");
    TraceOn(events.clicked, "Rewarded interstitial ad clicked");
    TraceOn(events.hidden, "Rewarded interstitial ad dismissed");
    KeepLoaded(AdFormat::RewardedInterstitial, &MediationController::LoadRewardedInterstitialAd);
}

void MediationController::ShowRewardedInterstitialAd(const std::string& placement) {
    // With none ready the call has no effect, and the caller is not told.
    if (IsRewardedInterstitialAdReady()) Show(AdFormat::RewardedInterstitial, placement);
}

}  // namespace vorl
