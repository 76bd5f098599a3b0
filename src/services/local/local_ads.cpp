/*
 * Imitates two ad SDKs on top of one shared base. `Fills` decides from the settings whether a load
 * succeeds, and `Play` raises the events of a show in order. A load is good for one show: the flag
 * that marks it is cleared as the show is asked for. Outcomes go through `Later`, not straight
 * from the call.
 */
#include "services/local/local_ads.h"

#include "engine/core/keyed_table.h"
#include "engine/device/device.h"
#include "services/local/cards.h"

namespace vorl {
namespace {

/// An MREC is asked for again the moment it fails, so a view takes its time to give up.
constexpr float kViewTimeout = 30;

constexpr std::array<Keyed<AdFormat, const char*>, kAdFormatCount> kFormatNames{{
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::RewardedInterstitial, "rewarded_interstitial"},
    {AdFormat::AppOpen, "app_open"},
    {AdFormat::Banner, "banner"},
    {AdFormat::MRec, "mrec"},
}};
// `Play` looks names up by the format's number, so a row out of order would report the wrong name.
static_assert(InKeyOrder(kFormatNames, kAdFormatCount));

const AdError kNoFill{1, "no ad to serve"};
const AdError kNotReady{2, "no ad is loaded"};
const AdError kCannotShow{3, "the ad could not be shown"};
const AdError kNoInspector{4, "there is no inspector"};

bool IsView(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::MRec;
}

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

class LocalMobileAd final : public MobileAd, public AdStandIn {
public:
    LocalMobileAd(const ServiceSettings& settings, MobileAdsSdk::Request request)
        : AdStandIn(settings), request_(std::move(request)) {}

    bool CanShow() const override { return unused_; }
    void Show() override {
        // The flag is cleared as `Play` gets its old value, so a second `Show` reports
        // `kNotReady`.
        Play(request_.format, request_.adUnitId, std::exchange(unused_, false), events);
    }

private:
    MobileAdsSdk::Request request_;
    bool unused_ = true;
};

}  // namespace

// `Failing` still loads everything but banners; the failure comes in `Play`.
bool AdStandIn::Fills(AdFormat format) const {
    if (format == AdFormat::Banner) return settings_.ads == AdsMode::Placeholder;
    return settings_.ads != AdsMode::None;
}

void AdStandIn::Play(AdFormat format, const std::string& adUnitId, bool loaded,
                     AdEvents& events) const {
    // An ad that is not loaded reports `kNotReady` even in `Failing` mode; `kCannotShow` is for a
    // loaded one.
    if (!loaded || settings_.ads == AdsMode::Failing) {
        Later([&events, loaded] { events.displayFailed.Raise(loaded ? kCannotShow : kNotReady); });
        return;
    }
    const auto close = [&events, format](bool watched) {
        // The reward comes before `hidden`, so listeners have heard of it by the time the ad is
        // reported gone.
        if (watched && IsRewarded(format)) events.rewardReceived.Raise(1);
        events.hidden.Raise();
    };
    Later([this, &events, format, adUnitId, close] {
        events.displayed.Raise();
        events.impressionRecorded.Raise();
        events.revenuePaid.Raise(
            {"local", adUnitId, kFormatNames.at(static_cast<int>(format)).value, 0});
        // Outside `Placeholder`, an ad without a reward raises `hidden` right after its revenue,
        // with no card. A rewarded one shows a card in each mode that gets this far, and closing
        // that early forfeits the reward.
        if (IsRewarded(format) || settings_.ads == AdsMode::Placeholder) {
            ShowAdCard(IsRewarded(format), AfterCard(close));
        } else {
            close(true);
        }
    });
}

void LocalMediation::Initialize(const std::string& /*sdkKey*/, std::function<void()> completion) {
    Later(std::move(completion));
}

void LocalMediation::Load(AdFormat format, const std::string& /*adUnitId*/) {
    if (!Fills(format)) {
        Later([this, format] { events(format).loadFailed.Raise(kNoFill); },
              IsView(format) ? kViewTimeout : 0);
        return;
    }
    Later([this, format] {
        // Set before the event, so that a `loaded` handler can show the ad at once.
        unit(format).ready = true;
        events(format).loaded.Raise();
    });
}

bool LocalMediation::IsReady(AdFormat format, const std::string& /*adUnitId*/) const {
    return units_.at(static_cast<int>(format)).ready;
}

void LocalMediation::Show(AdFormat format, const std::string& adUnitId,
                          const std::string& /*placement*/) {
    Play(format, adUnitId, std::exchange(unit(format).ready, false), events(format));
}

void LocalMediation::CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) {
    unit(format).position = position;
    // Only a banner loads by itself here; an MREC needs its own `Load`.
    if (format == AdFormat::Banner) Load(format, adUnitId);
}

void LocalMediation::SetViewVisible(AdFormat format, const std::string& /*adUnitId*/,
                                    bool visible) {
    Unit& shown = unit(format);
    // Asking for a view before it is ready does nothing and is not remembered, so the caller has
    // to ask again once it has loaded. One already on screen stays as it is, even if its position
    // has been set anew.
    if (visible && shown.ready && !shown.view) {
        shown.view = ShowAdView(format, shown.position, background_);
    } else if (!visible && shown.view) {
        std::exchange(shown.view, nullptr)->Destroy();
    }
}

void LocalMobileAds::Initialize(const Configuration& /*configuration*/,
                                std::function<void()> completion) {
    foreground_ = Device::current().foregroundChanged.Subscribe([this](bool foreground) {
        appStateChanged.Raise(foreground ? AppState::Foreground : AppState::Background);
    });
    Later(std::move(completion));
}

void LocalMobileAds::Load(const Request& request, std::function<void(LoadResult)> completion) {
    LoadResult result;
    if (Fills(request.format)) {
        result.ad = std::make_shared<LocalMobileAd>(settings(), request);
    } else {
        result.error = kNoFill;
    }
    // Whether the load fills is settled at the call; only the report waits.
    Later([completion = std::move(completion), result] { completion(result); });
}

void LocalMobileAds::OpenAdInspector(std::function<void(std::optional<AdError>)> completion) {
    Later([completion = std::move(completion)] { completion(kNoInspector); });
}

}  // namespace vorl
