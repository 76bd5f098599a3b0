/*
 * Sends analytics events to the native plugin and holds back UI events that come before
 * Initialize, which replays them in order. LogEventAtOnce bypasses that queue, and LogAdImpression
 * goes to the analytics service instead. Counted events keep their totals in the preferences, so
 * the counts carry on across sessions.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <utility>

#include "engine/storage/preferences.h"
#include "framework/core/log.h"
#include "services/native/plugin_manager.h"
#include "services/services.h"

namespace vorl {

void AnalyticsManager::Initialize() {
    // Set before the replay; otherwise LogUIEvent would put each event back in the queue.
    isInitialized_ = true;
    // The queue is emptied into a temporary first, so the loop never walks a vector that is being
    // appended to.
    for (const EventInfo& event : std::exchange(delayedEvents_, {})) {
        if (event.eventType == EventType::UIEvent) {
            LogUIEvent(event.network, event.eventName);
        } else {
            LogBannerAdRevenue(event.revenue);
        }
    }
}

void AnalyticsManager::LogUIEvent(AnalyticsNetwork network, const std::string& eventName) {
    Log::Error("xxx LogUIEvent:" + eventName);
    if (isInitialized_) {
        PluginManager::LogAnalyticsEvent(eventName);
    } else {
        delayedEvents_.push_back({EventType::UIEvent, network, eventName, 0});
    }
}

void AnalyticsManager::LogEventAtOnce(std::string_view eventName,
                                      const std::vector<std::string>& parameters) {
    PluginManager::LogAnalyticsEvent(eventName, parameters);
}

void AnalyticsManager::LogAdImpression(const std::vector<AnalyticsParameter>& parameters) {
    PluginManager::Instance();
    if (!PluginManager::analyticsDependenciesOk()) return;
    Services::current().analytics->LogEvent("ad_impression", parameters);
}

void AnalyticsManager::LogBannerAdRevenue(float revenue) {
    if (isInitialized_) return;
    delayedEvents_.push_back({EventType::BannerAdRevenue, AnalyticsNetwork::None, "", revenue});
}

void AnalyticsManager::IncreaseEventCounterAndLogOnValues(AnalyticsNetwork network,
                                                          const std::string& eventName,
                                                          std::span<const int> triggerValues) {
    const std::string key = PLAYER_PREFS_PREFIX + eventName;
    const int count = Preferences::GetInt(key) + 1;
    // Saved on every call, whether or not this count is a trigger.
    Preferences::SetInt(key, count);
    // A stored 9 becomes 10, and with 10 among the triggers "session_count" is logged as
    // "session_count_10". A trigger listed twice still logs once.
    if (std::ranges::count(triggerValues, count) > 0) {
        LogUIEvent(network, eventName + "_" + std::to_string(count));
    }
}

}  // namespace vorl
