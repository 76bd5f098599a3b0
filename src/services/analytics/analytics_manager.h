#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "services/analytics/analytics_keys.h"

namespace vorl {

/// Flags for outside analytics services. They travel with an event and select nothing.
enum class AnalyticsNetwork {
    None = 0,
    Attribution = 1,
    Social = 2,
    Product = 4,
    Gameplay = 8,
    Publisher = 16,
    Ads = 32,
    /// What gameplay and menu events are sent with.
    Game = Product | Gameplay
};

/// Where gameplay and menu events go. Until `Initialize` they wait in a queue.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static constexpr const char* TRANSACTION_CURRENCY = "USD";
    static constexpr const char* PLAYER_PREFS_PREFIX = "vorl.analitics.";

    /// Sends the queue on, in order. The services' start calls it; waking does not.
    void Initialize() override;
    bool IsInitialized() const { return isInitialized_; }

    void LogGameEvent(const std::string& eventName) {
        LogUIEvent(AnalyticsNetwork::Game, eventName);
    }
    void LogUIEvent(AnalyticsNetwork network, const std::string& eventName);
    /// Queued like any event, but no service takes it.
    void LogBannerAdRevenue(float revenue);
    /// Counts across sessions, and logs "name_count" when the count is one of the triggers.
    void IncreaseEventCounterAndLogOnValues(AnalyticsNetwork network, const std::string& eventName,
                                            std::span<const int> triggerValues);

protected:
    void OnWake() override {}

private:
    enum class EventType { UIEvent, BannerAdRevenue };
    struct EventInfo {
        EventType eventType = EventType::UIEvent;
        AnalyticsNetwork network = AnalyticsNetwork::None;
        std::string eventName;
        float revenue = 0;
    };

    std::vector<EventInfo> delayedEvents_;
    bool isInitialized_ = false;
};

}  // namespace vorl
