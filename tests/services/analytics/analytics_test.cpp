#include "data/data_manager.h"
#include "engine/storage/preferences.h"
#include "services/ads/mobile_ads_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/services_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class Analytics : public ServicesTest {
protected:
    void FinishCheck() {
        PluginManager::Instance();
        sdk.finishCheck(AnalyticsSdk::DependencyStatus::Available);
    }

    FakeAnalytics& sdk = Use<FakeAnalytics>(&Services::analytics);
    AnalyticsManager& manager = *AnalyticsManager::Instance();
};

TEST_F(Analytics, EarlyEventsAreSentOnceAndInOrder) {
    FinishCheck();
    manager.LogGameEvent(AnalyticsKeys::watched_video + AnalyticsKeys::_chest);
    manager.LogBannerAdRevenue(0.5f);
    manager.LogGameEvent("second");
    EXPECT_TRUE(sdk.events.empty());
    manager.Initialize();
    manager.Initialize();
    manager.LogGameEvent("third");
    EXPECT_THAT(sdk.events, ElementsAre("watched_video_chest", "second", "third"));
}

TEST_F(Analytics, EventsAreDroppedWhileTheCheckRuns) {
    manager.LogGameEvent("queued");
    manager.Initialize();
    FinishCheck();
    PluginManager::LogAnalyticsEvent("late", {"parameter"});
    EXPECT_THAT(sdk.events, ElementsAre("late"));
    EXPECT_TRUE(sdk.parameters.empty());
}

TEST_F(Analytics, TheLevelReachedAndTheAdsAreSentAtOnceWhileGameEventsWait) {
    FinishCheck();
    manager.LogGameEvent("waits");
    dm().setAllScore(dm().levelTargets().back());
    MobileAdsController::HandleAdPaidEvent({});
    const std::string level = AnalyticsKeys::reached_level;
    EXPECT_THAT(sdk.events, ElementsAre(level, "mobile_ad_g_mpression"));
    manager.Initialize();
    EXPECT_THAT(sdk.events, ElementsAre(level, "mobile_ad_g_mpression", "waits"));
}

TEST_F(Analytics, ACounterLogsOnItsTriggersOnly) {
    FinishCheck();
    manager.Initialize();
    for (int i = 0; i < 4; ++i) {
        manager.IncreaseEventCounterAndLogOnValues(AnalyticsNetwork::Game, "x",
                                                   AdAnalyticsKeys::SESSION_COUNT_TRIGGERS);
    }
    EXPECT_THAT(sdk.events, ElementsAre("x_3"));
    EXPECT_EQ(Preferences::GetInt("vorl.analitics.x"), 4);
}

}  // namespace
}  // namespace vorl
