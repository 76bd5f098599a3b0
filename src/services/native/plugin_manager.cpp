/*
 * Starts analytics and game services when the manager initializes, then passes events, sign-ins,
 * scores and leaderboard requests to the current Services and logs what comes back. Analytics
 * answers through a callback that fills the check state in PerGame, and LogAnalyticsEvent reads
 * that state before sending. A successful sign-in leads on to a score report. GetShiftedFireDate
 * stands apart: it is plain arithmetic on a time and the configured notification windows.
 */
#include "services/native/plugin_manager.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/core/keyed_table.h"
#include "framework/core/log.h"
#include "framework/core/string_ext.h"
#include "services/ads/advertising_manager.h"
#include "services/services.h"

namespace vorl {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
using DependencyStatus = AnalyticsSdk::DependencyStatus;
// Order matters: InitializeAnalytics uses the status number as an index into this table, so a new
// status needs its row at the matching position.
constexpr std::array<Keyed<DependencyStatus, const char*>, 5> kDependencyStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::Disabled, "Disabled"},
    {DependencyStatus::Missing, "Missing"},
    {DependencyStatus::OutOfDate, "OutOfDate"},
    {DependencyStatus::Other, "Other"},
}};
static_assert(InKeyOrder(kDependencyStatusNames, 1 + static_cast<int>(DependencyStatus::Other)));

struct DependencyCheck {
    bool ok = true;
    bool finished = false;
};

void Trace(const std::string& line) {
    Log::Green("GameServices: " + line);
}

/// From "HH:MM".
std::optional<std::int64_t> MinuteOfDay(std::string_view text) {
    // Exactly one colon is required, so "08:30" gives 8 * 60 + 30 = 510 and "0830" gives nothing.
    // Hours and minutes are not checked against a range.
    const auto parts = Split(text, ':');
    if (parts.size() != 2) return std::nullopt;
    return std::int64_t{StringExt::ToInt(parts[0])} * 60 + StringExt::ToInt(parts[1]);
}

}  // namespace

void PluginManager::Initialize() {
    object().KeepAcrossScenes();
    InitializeAnalytics();
    Services::current().gameServices->Activate();
}

// Analytics

bool PluginManager::analyticsDependenciesOk() {
    return PerGame<DependencyCheck>().ok;
}

void PluginManager::setAnalyticsDependenciesOk(bool ok) {
    PerGame<DependencyCheck>().ok = ok;
}

bool PluginManager::analyticsCheckFinished() {
    return PerGame<DependencyCheck>().finished;
}

void PluginManager::setAnalyticsCheckFinished(bool finished) {
    PerGame<DependencyCheck>().finished = finished;
}

void PluginManager::InitializeAnalytics() {
    Console::Write(LogLevel::Info, "Analytics: starting the SDK");
    // The callback captures this, so the manager has to outlive the check.
    Services::current().analytics->CheckAndFixDependencies([this](auto status) {
        dependencyStatus_ = status;
        setAnalyticsDependenciesOk(status == AnalyticsSdk::DependencyStatus::Available);
        // Set after the verdict, so code that sees the check finished reads its result and not the
        // initial true.
        setAnalyticsCheckFinished(true);
        if (analyticsDependenciesOk()) {
            Console::Write(LogLevel::Info, "Analytics: the SDK is ready");
        } else {
            Console::Alert(fmt::format("Analytics: could not resolve all dependencies: {}",
                                       kDependencyStatusNames.at(static_cast<int>(status)).value));
        }
    });
}

void PluginManager::LogAnalyticsEvent(std::string_view eventName,
                                      const std::vector<std::string>& /*parameters*/) {
    Instance();  // The first event starts the check, if nothing else has.
    Log::Red(fmt::format("LogAnalyticsEvent: {}", eventName));
    if (analyticsCheckFinished()) {
        Services::current().analytics->LogEvent(eventName, {});
    } else {
        Console::Write(LogLevel::Warning, "Analytics: the SDK cannot be used yet");
    }
}

// Game services

void PluginManager::AuthenticatePlayer() {
    Services::current().gameServices->Authenticate(
        [this](auto status) { AuthenticationCompletion(status); });
}

void PluginManager::AuthenticationCompletion(GameServices::SignInStatus status) {
    const bool success = status == GameServices::SignInStatus::Success;
    Trace(success ? "Authentication successful" : "Failed to authenticate with error");
    if (success) ReportScore(dm().bestScore());
}

void PluginManager::ReportScore(int scoreValue) {
    Trace(fmt::format("ReportScore: {}", scoreValue));
    Services& services = Services::current();
    services.gameServices->ReportScore(scoreValue, services.settings.leaderboardId,
                                       &ReportScoreCompletion);
}

void PluginManager::ReportScoreCompletion(bool success) {
    Trace(success ? "Report score successful" : "Failed to report score with error");
}

void PluginManager::ShowLeaderboard() {
    Trace("ShowLeaderboard");
    Services::current().gameServices->ShowLeaderboard(&GameServiceViewClosed);
}

void PluginManager::ShowAchievements() {
    Trace("ShowAchievements");
}

void PluginManager::ReportAchievementProgress(int achievementIndex, int valueToAdd) {
    Trace(fmt::format("Increase achievement progress: {}, value:{}", achievementIndex, valueToAdd));
}

void PluginManager::ReportAchievementProgressCompletion(bool success, const std::string& error) {
    Trace(success ? "Report achievement successful"
                  : "Failed to report achievement with error: " + error);
}

void PluginManager::GameServiceViewClosed(const std::string& error) {
    Trace("GameServiceViewClosed with error: " + error);
    if (dm().canShowBannerAndPopup()) AdvertisingManager::Instance()->ShowBanner();
}

// Notifications

std::int64_t PluginManager::GetShiftedFireDate(std::int64_t localTime) {
    // Minutes since local midnight, with the seconds dropped: 90000 / 60 = 1500, and 1500 % 1440 =
    // 60, which is 01:00.
    const std::int64_t minute = localTime / 60 % kMinutesPerDay;
    std::optional<std::int64_t> tomorrow;
    // Windows are expected in ascending order, each within one day, because the first match
    // returns. With 09:00-12:00 and 15:00-20:00, a time of 13:00 is past the first and before the
    // second, so it moves 120 * 60 = 7200 seconds to 15:00.
    for (const std::string& window : dm().notificationsWindows()) {
        const auto ends = Split(window, '-');
        const auto start = MinuteOfDay(ends.front());
        const auto end = MinuteOfDay(ends.back());
        if (ends.size() != 2 || !start || !end) continue;

        if (minute < *start) return localTime + (*start - minute) * 60;
        // The end minute is inclusive, so 12:00:59 still lies in a window ending at 12:00.
        if (minute <= *end) return localTime;
        // Kept from the first window that has already passed, as the fallback when none is left
        // today.
        if (!tomorrow) tomorrow = *start + kMinutesPerDay;
    }
    // From 21:00 with the windows 09:00-12:00 and 15:00-20:00, the shift is (540 + 1440 - 1260) *
    // 60 = 43200 seconds, to 09:00 the next day. If no window could be parsed, value_or(minute)
    // makes the shift zero.
    return localTime + (tomorrow.value_or(minute) - minute) * 60;
}

void PluginManager::DidFinishRegisterForRemoteNotificationEvent(const std::string& deviceToken,
                                                                const std::string& error) {
    const std::string call = "DidFinishRegisterForRemoteNotiÏficationEvent";
    if (error.empty()) {
        Log::Green(call + ": " + deviceToken);
    } else {
        Console::Alert(call + " failed: " + error);
    }
}

}  // namespace vorl
