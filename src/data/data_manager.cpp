/*
 * Starts the player's data hub and keeps its time stamps from lying ahead of the clock. Initialize
 * settles the saved state first, then listens to the clock, the focus and the ads, and starts the
 * ad routines. Later, both a clock update and a step backwards noticed by OnFrame restart the
 * stamps that are ahead and reschedule the reminders. InitServices is a separate step that brings
 * up analytics, ads and sign-in.
 */
#include "data/data_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/hub/stamps.h"
#include "data/time_manager.h"
#include "engine/device/device.h"
#include "framework/core/log.h"
#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/native_wrappers.h"
#include "services/native/plugin_manager.h"
#include "services/native/taptic_manager.h"

namespace vorl {
namespace {

constexpr float kNotificationsDelayAfterFocus = 0.5f;
// A signed 64-bit integer ends near 9.22 * 10^18, so a total held to 10^18 leaves ample room for
// adding to it.
constexpr std::int64_t kHighestAllScore = 1'000'000'000'000'000'000;

/// Only a damaged save holds totals that are negative, or too large to be added to.
void MendSavedTotals() {
    if (Saved::kCoins.Get() < 0) Saved::kCoins.Set(0);
    const std::int64_t score =
        std::clamp<std::int64_t>(Saved::kAllScore.Get(), 0, kHighestAllScore);
    // Written only when the clamp changed something: a saved -3 becomes 0, while a sound total is
    // left untouched.
    if (score != Saved::kAllScore.Get()) Saved::kAllScore.Set(score);
}

}  // namespace

DataManager& dm() {
    return *Handle(DataManager::Instance());
}

// The same object as dm(), seen through its Wallet base.
Wallet& wallet() {
    return dm();
}

void DataManager::Initialize() {
    // The flag is set before the work begins, so a second call returns at once, even one made from
    // within this function.
    if (std::exchange(initialized_, true)) return;
    object().KeepAcrossScenes();

    Log::Red("Initialize DataManager");
    Log::Red(fmt::format("currentLanguage: {}", ApplyLanguage()));

    // Has to come before the tutorial test below, which restarts a tutorial that is not complete.
    // At the default of 0 the saved progress stands.
    if (completeStages > 0) {
        setTutorialStage(TutorialStage::Complete);
        OpenStages(completeStages);
    }
    NativeNotifications::ResetAppIconBadge();
    if (!TapticManager::HasVibrator()) setTapticEnabled(false);
    setAppVersion(Device::current().appVersion);
    if (!tutorialComplete()) RestartTutorial();
    MendSavedTotals();
    RefundAdvance();
    // Owed spins become free ones only if the tutorial is complete, so the tutorial's stage must
    // be settled by now.
    RefundSpinsOwed();

    Listen(TimeManager::Instance()->OnTimeManagerUpdated,
           [this](TimeManager& clock) { OnTimeManagerReady(clock); });
    Listen(Device::current().foregroundChanged, [this](bool focus) { OnApplicationFocus(focus); });
    ListenToAds();
    OpenStore();
    StartRoutine(FetchInterstitialDelay());
    StartRoutine(ShowBannerRepeat());
}

void DataManager::InitServices() {
    Log::Red("DataManager: InitSevices");
    AnalyticsManager::Instance()->Initialize();
    AdvertisingManager::Instance()->Initialize(!rcNoAdsPurchased());
    PluginManager::Instance()->AuthenticatePlayer();
    TimeManager::Instance()->UpdateNow();
}

// A clock moved back is seen at the launch, and in the frame that it moves back in. The reminders
// are worked out afresh, so that none falls due as late as the clock was ahead.
void DataManager::OnTimeManagerReady(TimeManager& clock) {
    // Taken over here so that OnFrame compares with the updated clock and does not handle the same
    // step back a second time.
    lastTime_ = clock.CurrentTime();
    RestartStampsAheadOfNow();
    RescheduleNotifications();
}

void DataManager::OnFrame() {
    const TimeManager& clock = *TimeManager::Instance();
    if (!clock.IsReady()) return;
    const std::int64_t now = clock.CurrentTime();
    // The exchange yields the previous frame's time and stores the new one. With 1000 stored and
    // 940 now, 1000 > 940 starts the repair; the next frame compares with 940, so one step back is
    // handled once.
    if (std::exchange(lastTime_, now) > now) {
        RestartStampsAheadOfNow();
        RescheduleNotifications();
    }
}

void DataManager::UpdateIntValueWithKey(std::string_view pKey, std::string_view sKey) {
    Preferences::SetInt(pKey, RSettings::GetInt(sKey));
}

void DataManager::UpdateFloatValueWithKey(std::string_view pKey, std::string_view sKey) {
    Preferences::SetFloat(pKey, RSettings::GetFloat(sKey));
}

void DataManager::UpdateStringValueWithKey(std::string_view pKey, std::string_view sKey) {
    Preferences::SetString(pKey, RSettings::GetString(sKey));
}

void DataManager::SettingsUpdatedFromServer() {
    Log::Green("SettingsUpdatedFromServer");
}

void DataManager::OnApplicationFocus(bool focus) {
    processNotificationsTimer_ = focus ? kNotificationsDelayAfterFocus : 0;
    Log::Black(fmt::format("ApplicationFocus: OnApplicationFocus: {}", focus));
}

void DataManager::OnApplicationEnteredBackground(bool result) {
    // Coming back, with false, keeps the moment at which the game went away.
    if (result) timestampBackground_ = Device::current().utcNow();
}

}  // namespace vorl
