#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_sdk.h"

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
    /// What a service reports as it happens, as an ad's progress or the level the player has
    /// reached: sent on at once, before `Initialize` too, and never queued.
    void LogEventAtOnce(std::string_view eventName,
                        const std::vector<std::string>& parameters = {});
    /// "ad_impression", the one event whose parameters are sent: straight on, without waiting for
    /// the dependency check, and dropped once that has failed.
    void LogAdImpression(const std::vector<AnalyticsParameter>& parameters);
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
