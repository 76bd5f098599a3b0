#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "services/ads/advertising_manager.h"
#include "services/ads/mediation_controller.h"
#include "services/ads/mediation_sdk.h"
#include "services/ads/mobile_ads_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/services_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public ServicesTest {
protected:
    static AdvertisingManager& ads() { return *AdvertisingManager::Instance(); }
    static MediationController& mediation() { return *MediationController::instance(); }
    static MobileAdsController& mobileAds() { return *MobileAdsController::instance(); }
    static AdEvents& events(AdFormat format) {
        return Services::current().mediation->events(format);
    }

    std::function<void(bool)> Answer() {
        return [this](bool result) { answers.push_back(result); };
    }
    void ReturnToForeground() {
        Device::current().foregroundChanged.Raise(false);
        Device::current().foregroundChanged.Raise(true);
        RunFrames(5);
    }

    std::vector<bool> answers;
};

struct ModeCase {
    const char* name;
    AdsMode mode;
    bool loads;
    bool shows;
    /// Whether ads other than the rewarded video are seen.
    bool draws;
};

class AdsInMode : public Ads, public testing::WithParamInterface<ModeCase> {
protected:
    AdsInMode() {
        settings().ads = GetParam().mode;
        StartAds();
    }

    /// Lets an ad run its course, and answers whether it drew a card.
    bool Watch() {
        RunFrames(3);
        const bool card = Find("AdCard") != nullptr;
        RunFor(4);
        EXPECT_FALSE(Find("AdCard"));
        return card;
    }
};

INSTANTIATE_TEST_SUITE_P(Each, AdsInMode,
                         testing::Values(ModeCase{"Quiet", AdsMode::Quiet, true, true, false},
                                         ModeCase{"Placeholder", AdsMode::Placeholder, true, true,
                                                  true},
                                         ModeCase{"None", AdsMode::None, false, false, false},
                                         ModeCase{"Failing", AdsMode::Failing, true, false, false}),
                         [](const auto& each) { return each.param.name; });

TEST_P(AdsInMode, EveryVideoAndFallbackAdIsAnsweredOnce) {
    const ModeCase& mode = GetParam();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ads().IsVideoAvailable(), mode.loads);
        ads().ShowVideo(Answer());
        EXPECT_EQ(Watch(), mode.shows);
        mediation().ShowOpenAdIfReady(Answer());
        EXPECT_EQ(Watch(), mode.draws);
    }
    EXPECT_EQ(answers, std::vector<bool>(4, mode.shows));
}

TEST_P(AdsInMode, AnInterstitialThatStartsFinishes) {
    const auto started = AdvertisingManager::OnInterstitialAdStarted.Subscribe([&] {
        answers.push_back(ads().isInterstitialShowing());
        EXPECT_FALSE(ads().IsInterstitialAvailable());
    });
    const auto finished = AdvertisingManager::OnInterstitialAdFinish.Subscribe(
        [&] { answers.push_back(ads().isInterstitialShowing()); });
    AnalyticsManager::Instance()->Initialize();
    ads().ShowInterstitial();
    EXPECT_EQ(Watch(), GetParam().draws);
    EXPECT_EQ(answers, (GetParam().shows ? std::vector{true, false} : std::vector<bool>{}));
    EXPECT_EQ(TimesLogged("LogAnalyticsEvent: interstitial_show"), GetParam().loads);
    EXPECT_EQ(ads().IsInterstitialAvailable(), GetParam().loads);
}

TEST_P(AdsInMode, AnAppOpenAdReleasesItsCallerOnceThoughTheAppReturnsMeanwhile) {
    int closed = 0;
    EXPECT_EQ(mobileAds().IsAppOpenAdAvailable(), GetParam().loads);
    mobileAds().ShowAppOpenAd([&] { ++closed; });
    mobileAds().ShowAppOpenAd({});
    ReturnToForeground();
    EXPECT_EQ(Watch(), GetParam().draws);
    ReturnToForeground();
    Watch();
    EXPECT_EQ(closed, GetParam().loads);
}

TEST_P(AdsInMode, TheBannerShowsOnlyOnceItHasLoaded) {
    const auto shown = AdvertisingManager::OnBannerShown.Subscribe(Answer());
    ads().ShowBanner();
    EXPECT_EQ(Find("AdBanner") != nullptr, GetParam().draws);
    ads().HideBanner();
    RunFrames();
    EXPECT_FALSE(Find("AdBanner"));
    EXPECT_EQ(answers, (GetParam().draws ? std::vector{true, false} : std::vector{false}));
}

TEST_F(Ads, AVideoSuspendsTheGameAndPaysNothingWhenLeftEarly) {
    StartAds();
    ads().ShowVideo(Answer());
    RunFrames(2);
    const double suspendedAt = Time::now();
    RunFor(2.5);
    EXPECT_EQ(Time::now(), suspendedAt);
    EXPECT_THAT(answers, IsEmpty());
    Press("BtnClose");
    RunFor(1);

    ads().ShowVideo(Answer());
    RunFrames(3);
    Input::current().PressBack();
    RunFor(4);
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(Ads, AVideoOutlastsASceneLoadButNotAReset) {
    StartAds();
    ads().ShowVideo(Answer());
    RunFrames(3);
    World::current().LoadScene(0);
    RunFor(4);
    ads().ShowVideo(Answer());
    ads().ResetVideoCallback();
    RunFor(4);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    settings().ads = AdsMode::None;
    std::vector<long> delays;
    double last = 0;
    const auto failed = events(AdFormat::Interstitial).loadFailed.Subscribe([&](const AdError&) {
        delays.push_back(std::lround(Time::now() - std::exchange(last, Time::now())));
    });
    StartAds();
    RunFor(192);
    EXPECT_THAT(delays, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    settings().ads = AdsMode::Quiet;
    ASSERT_TRUE(RunUntil([] { return mediation().IsLoadInterstitial(); }, 65));
    settings().ads = AdsMode::None;
    ads().ShowInterstitial();
    RunFor(3);
    EXPECT_EQ(delays.back(), 2);
}

TEST_F(Ads, CappingNeedsBothTimeAndTouches) {
    StartAds();
    ads().ShowInterstitial();
    RunFor(19);
    Preferences::SetInt("touch_count", 2);
    EXPECT_FALSE(mediation().IsShowInterAds());
    RunFor(2);
    EXPECT_TRUE(mediation().IsShowInterAds());
    Preferences::SetInt("touch_count", 1);
    EXPECT_FALSE(mediation().IsShowInterAds());
    EXPECT_EQ(Preferences::GetInt("isFirstShow"), 1);
}

TEST_F(Ads, SwitchedOffTheyShowNothingAndRewardAtOnce) {
    settings().ads = AdsMode::Placeholder;
    StartAds();
    mediation().ShowMRECAds();
    EXPECT_FALSE(mediation().ShowBanner());
    mediation().HideMRECAds();
    EXPECT_TRUE(mediation().ShowBanner());

    mediation().SetDisplayAdsVersion(false);
    ads().ShowVideo(Answer());
    mediation().ShowOpenAdIfReady(Answer());
    EXPECT_THAT(answers, ElementsAre(true, false));
    ads().ShowInterstitial();
    EXPECT_FALSE(mediation().ShowBanner());
    RunFrames(3);
    for (const char* name : {"AdCard", "AdBanner", "AdMRec"}) EXPECT_FALSE(Find(name)) << name;
}

TEST_F(Ads, AReturnShowsAFreshAppOpenAdUnlessAdsWereBoughtOff) {
    StartAds();
    utc += MobileAdsController::APPOPEN_TIMEOUT;
    EXPECT_FALSE(mobileAds().IsAppOpenAdAvailable());
    ReturnToForeground();
    EXPECT_EQ(TimesLogged("App open ad opened."), 0);
    ReturnToForeground();
    EXPECT_EQ(TimesLogged("App open ad opened."), 1);

    Preferences::SetInt("vorl.krnap", 1);
    ReturnToForeground();
    EXPECT_FALSE(mobileAds().IsAppOpenAdAvailable());
}

TEST_F(Ads, RevenueIsReportedUntilTheDependencyCheckFails) {
    auto& analytics = Use<FakeAnalytics>(&Services::analytics);
    StartAds();
    const AdInfo info{"network", "unit", "banner", 0.0012};
    events(AdFormat::Banner).revenuePaid.Raise(info);
    EXPECT_EQ(analytics.parameters,
              (std::vector<AnalyticsParameter>{{"ad_platform", "local_mediation"},
                                               {"ad_source", "network"},
                                               {"ad_unit_name", "unit"},
                                               {"ad_format", "banner"},
                                               {"value", 0.0012},
                                               {"currency", "USD"}}));
    analytics.finishCheck(AnalyticsSdk::DependencyStatus::Missing);
    events(AdFormat::Banner).revenuePaid.Raise(info);
    MobileAdsController::HandleAdPaidEvent(info);
    EXPECT_THAT(analytics.events, ElementsAre("ad_impression", "mobile_ad_g_mpression"));
    EXPECT_THAT(errors, ElementsAre("Analytics: could not resolve all dependencies: Missing"));
}

}  // namespace
}  // namespace vorl
