/*
 * Keeps at most one loaded ad per format in a slot of its own and shows it on request. A
 * RequestAndLoad method describes its format in a static Kind and passes it to Request. When the
 * SDK delivers an ad, Hold puts it in the slot with the shared handlers, and the onLoaded step
 * then adds those that only this format needs. The app-open ad carries more state: an expiry time,
 * a flag that is true while it is on screen, and a callback that FinishShow runs when a show ends.
 * The first loads wait until the SDK has initialized.
 */
#include "services/ads/mobile_ads_controller.h"

#include <utility>

#include <fmt/format.h>

#include "data/saved.h"
#include "engine/device/device.h"
#include "framework/core/log.h"
#include "services/ads/first_instance.h"
#include "services/ads/mediation_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/services.h"

namespace vorl {

/// How one format is spoken of in the trace and in analytics. An event without a name is not
/// logged.
struct MobileAdsController::Kind {
    // Request and Hold capture a Kind by reference in callbacks that outlive the call, so a Kind
    // needs static storage, as the static constexpr ones in the RequestAndLoad methods have.
    AdFormat format;
    const char* name;
    const char* loadedLine;
    const char* openedLine;
    const char* loadFailedEvent = nullptr;
    const char* openedEvent = nullptr;
    const char* recordedEvent = nullptr;
    const char* clickedEvent = nullptr;
    const char* showFailedEvent = nullptr;
};

namespace {

// Precondition: the current Services has mobileAds set, since the pointer is dereferenced here.
MobileAdsSdk& Sdk() {
    return *Services::current().mobileAds;
}

// The format string has to be a compile-time constant, which is why text held in a Kind is passed
// as an argument to "{}" and not as the format itself.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    Console::Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

// Does nothing for a null name, which is how a Kind opts out of an event, or while there is no
// analytics manager. It goes through LogEventAtOnce, so these events skip the queue that holds UI
// events before analytics is initialized.
void LogEvent(const char* name) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (name && analytics) analytics->LogEventAtOnce(name);
}

}  // namespace

MobileAdsController* MobileAdsController::instance() {
    return PerGame<Handle<MobileAdsController>>();
}

void MobileAdsController::OnWake() {
    KeepFirstInstance(*this);
}

void MobileAdsController::OnFirstFrame() {
    const MobileAdsSdk::Configuration configuration{.pauseAppDuringAds = true,
                                                    .childDirected = std::nullopt,
                                                    .testDeviceIds = {"SIMULATOR", testDeviceId}};
    Sdk().Initialize(configuration, [this] {
        Trace("Initialization complete.");
        // Rewarded interstitials are not among the first loads; they wait for a call to
        // RequestAndLoadRewardedInterstitialAd.
        RequestAndLoadInterstitialAd();
        RequestAndLoadAppOpenAd();
        RequestAndLoadRewardedAd();
    });
    Listen(Sdk().appStateChanged, [this](AppState state) { OnAppStateChanged(state); });
}

bool MobileAdsController::NoAdsPurchased() {
    return Saved::kNoAds.Get();
}

void MobileAdsController::OnAppStateChanged(AppState state) {
    const bool foreground = state == AppState::Foreground;
    Trace("App State is {}", foreground ? "Foreground" : "Background");
    // The purchase is checked here because ShowAppOpenAd does not look at it; other callers have
    // to check it themselves. The empty callback is allowed, as FinishShow tests it before
    // calling.
    if (foreground && !NoAdsPurchased()) Sdk().ExecuteOnMainThread([this] { ShowAppOpenAd({}); });
}

void MobileAdsController::HandleAdPaidEvent(const AdInfo& /*value*/) {
    LogEvent("mobile_ad_g_mpression");
}

void MobileAdsController::OpenAdInspector() {
    Sdk().OpenAdInspector([](const std::optional<AdError>& error) {
        if (error) {
            Trace("Ad inspector failed to open with error: {}", error->message);
        } else {
            Trace("Ad inspector opened successfully.");
        }
    });
}

void MobileAdsController::LoadConsentScene() {
    Sdk().LoadConsentScene();
}

// What the formats share

void MobileAdsController::Request(const Kind& kind, const std::string& adUnitId, HeldAd& slot,
                                  std::function<void()> onLoaded) {
    // The slot is captured by reference, so it must be a member of this controller and not a
    // local. The result is taken by value so that its ad can be moved into the slot.
    const auto completion = [this, &kind, &slot,
                             onLoaded = std::move(onLoaded)](MobileAdsSdk::LoadResult result) {
        // On either kind of failure the slot is left as it was, and onLoaded does not run.
        if (result.error) {
            Trace("{} ad failed to load with error: {}", kind.name, result.error->message);
            LogEvent(kind.loadFailedEvent);
        } else if (!result.ad) {
            Trace("{} ad failed to load.", kind.name);
        } else if (&slot != &appOpen_ || !appOpenShowing_) {
            // An app-open ad on screen is never replaced, since it must report its end.
            Hold(kind, slot, std::move(result.ad));
            onLoaded();
        }
    };
    Sdk().Load({.format = kind.format, .adUnitId = adUnitId, .keywords = {keyword}}, completion);
}

void MobileAdsController::Hold(const Kind& kind, HeldAd& slot, std::shared_ptr<MobileAd> ad) {
    Trace("{}", kind.loadedLine);
    // Replacing the whole slot lets go of the previous ad together with its handlers, so handlers
    // do not pile up over successive loads.
    slot = {std::move(ad), {}};
    AdEvents& events = slot.ad->events;
    slot.On(events.displayed, [this, &kind] {
        LogEvent(kind.openedEvent);
        Trace("{}", kind.openedLine);
        OnAdOpeningEvent.Raise();
    });
    slot.On(events.hidden, [this, &kind] {
        Trace("{} ad closed.", kind.name);
        if (kind.format == AdFormat::AppOpen) Log::Error("xxx CLOSE APP OPEN");
        FinishShow(kind);
    });
    slot.On(events.impressionRecorded, [&kind] {
        LogEvent(kind.recordedEvent);
        Trace("{} ad recorded an impression.", kind.name);
    });
    slot.On(events.clicked, [&kind] {
        LogEvent(kind.clickedEvent);
        Trace("{} ad recorded a click.", kind.name);
    });
    slot.On(events.displayFailed, [this, &kind](const AdError& error) {
        LogEvent(kind.showFailedEvent);
        Trace("{} ad failed to show with error: {}", kind.name, error.message);
        // A failed app-open show has to end like a closed one. Otherwise appOpenShowing_ would
        // stay true, and every later app-open request and show would return early.
        if (kind.format == AdFormat::AppOpen) FinishShow(kind);
    });
    slot.On(events.revenuePaid, &HandleAdPaidEvent);
}

void MobileAdsController::FinishShow(const Kind& kind) {
    // Cleared before the callback runs, so that the callback may itself request or show another
    // app-open ad.
    if (kind.format == AdFormat::AppOpen) appOpenShowing_ = false;
    // The callback is taken out of the member before it is called. It therefore runs once, and a
    // new callback stored while it runs is not wiped afterwards.
    if (const auto onClosed = std::exchange(onAdClosedEvent_, nullptr)) onClosed();
}

// The app-open ad

bool MobileAdsController::IsAppOpenAdAvailable() const {
    // The limit is exclusive: with an ad loaded at second 1000 the expiry is 1000 + 14400 = 15400,
    // so it is offered at 15399 and no longer at 15400.
    return !appOpenShowing_ && appOpen_.ready() && Device::current().utcNow() < appOpenExpireTime_;
}

void MobileAdsController::RequestAndLoadAppOpenAd() {
    static constexpr Kind kKind{
        .format = AdFormat::AppOpen,
        .name = "App open",
        .loadedLine = "App Open ad loaded. Please background the app and return.",
        .openedLine = "App open ad opened.",
        .loadFailedEvent = "ad_mobile_appopen_load_fail",
        .openedEvent = "ad_mobile_appopen_displayed",
        .recordedEvent = "ad_mobile_appopen_recorded",
        .clickedEvent = "ad_mobile_appopen_clicked",
        .showFailedEvent = "ad_mobile_appopen_display_fail"};
    // Emptying the slot during a show would destroy the ad on screen, along with the handlers that
    // report its end.
    if (appOpenShowing_) return;
    // The old ad goes before the new one is asked for, so none is available until the load
    // succeeds.
    appOpen_ = {};
    // The expiry is set when the ad arrives, so time spent loading does not shorten its four
    // hours.
    Request(kKind, appOpenAdUnitId, appOpen_,
            [this] { appOpenExpireTime_ = Device::current().utcNow() + APPOPEN_TIMEOUT; });
}

void MobileAdsController::ShowAppOpenAd(std::function<void()> onAdClosed) {
    // Returns before the callback is stored, so a second call cannot displace the one that the
    // running show still owes.
    if (appOpenShowing_) return;
    onAdClosedEvent_ = std::move(onAdClosed);
    if (!IsAppOpenAdAvailable()) {
        // An expired ad also ends up here and is replaced. The new ad is not shown on arrival;
        // that takes another call.
        RequestAndLoadAppOpenAd();
        return;
    }
    LogEvent("ad_mobile_app_open_available");
    // Set before Show, so that a failure reported from within Show can clear it again. Set
    // afterwards, it would overwrite that and stay true.
    appOpenShowing_ = true;
    appOpen_.ad->Show();
}

// The other formats, which the game loads and leaves to the mediation SDK to show

void MobileAdsController::RequestAndLoadInterstitialAd() {
    static constexpr Kind kKind{.format = AdFormat::Interstitial,
                                .name = "Interstitial",
                                .loadedLine = "Interstitial ad loaded.",
                                .openedLine = "Interstitial ad opening.",
                                .loadFailedEvent = "ad_mobile_inter_load_fail",
                                .openedEvent = "ad_mobile_inter_diplayed",
                                .recordedEvent = "ad_mobile_inter_recorded",
                                .clickedEvent = "ad_mobile_inter_clicked",
                                .showFailedEvent = "ad_mobile_inter_display_fail"};
    Trace("Requesting Interstitial ad.");
    // Drops any held interstitial at once, so IsInterstitialAdReady is false until the new one has
    // loaded, and stays false if the load fails.
    DestroyInterstitialAd();
    Request(kKind, interstitialAdUnitId, interstitial_, [this] {
        // Added on top of the shared close handler from Hold. Closing an interstitial of this SDK
        // restarts the mediation controller's capping period too, so the two sources share one
        // pause between interstitials.
        interstitial_.On(interstitial_.ad->events.hidden, [] {
            // The instance is null until a mediation controller has woken.
            if (auto* other = MediationController::instance()) other->UpdateSkipTimeInterstitial();
        });
    });
}

void MobileAdsController::ShowInterstitialAd() {
    if (IsInterstitialAdReady()) {
        interstitial_.ad->Show();
        return;
    }
    // Only loads the ad for a later call; nothing shows it when it arrives.
    RequestAndLoadInterstitialAd();
    Trace("Interstitial ad is not ready yet.");
}

void MobileAdsController::RequestAndLoadRewardedAd() {
    static constexpr Kind kKind{.format = AdFormat::Rewarded,
                                .name = "Rewarded",
                                .loadedLine = "Rewarded ad loaded.",
                                .openedLine = "Rewarded ad opening.",
                                .loadFailedEvent = "ad_mobile_rewarded_load_fail",
                                .openedEvent = "ad_mobile_rewarded_diplayed",
                                .recordedEvent = "ad_mobile_rewarded_recorded",
                                .clickedEvent = "ad_mobile_rewarded_clicked",
                                .showFailedEvent = "ad_mobile_rewarded_display_fail"};
    Trace("Requesting Rewarded ad.");
    // Unlike the interstitial, the held ad is kept while the next one loads, and a failed load
    // leaves it in place.
    Request(kKind, rewardedAdUnitId, rewarded_, [this] {
        // The ad is not null here, because Hold fills the slot just before onLoaded runs. The
        // reward goes to analytics and the trace only.
        rewarded_.On(rewarded_.ad->events.rewardReceived, [](int amount) {
            LogEvent("ad_mobile_rewarded_Rewarded");
            Trace("Rewarded ad granted a reward: {}", amount);
        });
    });
}

void MobileAdsController::ShowRewardedAd() {
    if (rewarded_.ad) {
        rewarded_.ad->Show();
        return;
    }
    RequestAndLoadRewardedAd();
    Trace("Rewarded ad is not ready yet.");
}

void MobileAdsController::RequestAndLoadRewardedInterstitialAd() {
    static constexpr Kind kKind{.format = AdFormat::RewardedInterstitial,
                                .name = "Rewarded interstitial",
                                .loadedLine = "Rewarded interstitial ad loaded.",
                                .openedLine = "Rewarded interstitial ad opening."};
    Trace("Requesting Rewarded Interstitial ad.");
    // This Kind names no events, so its shows and failures appear in the trace but not in
    // analytics.
    Request(kKind, rewardedInterstitialAdUnitId, rewardedInterstitial_, [this] {
        rewardedInterstitial_.On(rewardedInterstitial_.ad->events.rewardReceived, [](int amount) {
            Trace("Rewarded interstitial granded a reward: {}", amount);
        });
    });
}

void MobileAdsController::ShowRewardedInterstitialAd() {
    if (rewardedInterstitial_.ad) {
        rewardedInterstitial_.ad->Show();
    } else {
        // Nothing is requested here, unlike in ShowRewardedAd; the caller has to load the ad
        // first.
        Trace("Rewarded interstitial ad is not ready yet.");
    }
}

}  // namespace vorl
