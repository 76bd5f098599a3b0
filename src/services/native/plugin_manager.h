#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "services/analytics/analytics_sdk.h"
#include "services/native/game_services.h"

namespace vorl {

/// The thin layer over the analytics SDK, the game services and local notifications.
class PluginManager : public Singleton<PluginManager> {
public:
    // Analytics

    /// True until the dependency check says otherwise.
    static bool analyticsDependenciesOk();
    static void setAnalyticsDependenciesOk(bool ok);
    /// The check starts when the manager wakes, so ask for `Instance` before waiting on this.
    static bool analyticsCheckFinished();
    static void setAnalyticsCheckFinished(bool finished);
    AnalyticsSdk::DependencyStatus dependencyStatus() const { return dependencyStatus_; }

    /// Sends the name alone. An event that comes before the check has finished is dropped.
    static void LogAnalyticsEvent(std::string_view eventName,
                                  const std::vector<std::string>& parameters = {});

    // Game services. Failures are only logged.

    /// A successful sign-in reports the saved best score.
    void AuthenticatePlayer();
    void ReportScore(int scoreValue);
    void ShowLeaderboard();
    void ShowAchievements();
    void ReportAchievementProgress(int achievementIndex, int valueToAdd);

    void AuthenticationCompletion(GameServices::SignInStatus status);
    static void ReportScoreCompletion(bool success);
    static void ReportAchievementProgressCompletion(bool success, const std::string& error);
    static void GameServiceViewClosed(const std::string& error);

    // Notifications and sharing, which this platform does not have

    bool NotificationsEnabled() const { return true; }
    void RegisterForNotifications() {}
    void CancelAllNotifications() {}
    void CancelNotification(std::string_view /*notificationId*/) {}
    void ScheduleLocalNotification(std::int64_t /*fireAfterSec*/,
                                   std::string_view /*notificationText*/,
                                   std::string_view /*userInfoString*/,
                                   const std::vector<int>& /*repetitions*/ = {}) {}
    void InitPushService() {}
    void OpenSharingDialog(std::string_view /*message*/) {}

    /// Moves a local time, in seconds since 1970, on to the next notification window unless it lies
    /// in one.
    static std::int64_t GetShiftedFireDate(std::int64_t localTime);
    static void DidFinishRegisterForRemoteNotificationEvent(const std::string& deviceToken,
                                                            const std::string& error);

protected:
    void Initialize() override;

private:
    void InitializeAnalytics();

    AnalyticsSdk::DependencyStatus dependencyStatus_ = AnalyticsSdk::DependencyStatus::Available;
};

}  // namespace vorl
