/*
 * Checks when ads may be shown and what they do to the music, the canvas and the daily video
 * count. Most tests start the ad services through `StartAds()`, set remote values in `remote`, and
 * then offer chances for an interstitial one by one. The last test replaces the remote config
 * service to see which fetched values are taken over.
 */
#include "data/fake_hub_screens.h"
#include "engine/render/camera.h"
#include "services/ads/advertising_manager.h"
#include "services/remote/remote_config.h"
#include "services/service_templates.h"
#include "support/hub_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class AdPacingTest : public HubTest {
protected:
    // Puts the player past the tutorial with one game played before the services start, then runs
    // two seconds so that they are up before the first chance.
    void StartAds() {
        StartAfterTutorial();
        dm().setGamesPlayed(1);
        Instantiate({"Services", AddStartUpServices});
        RunFor(2);
    }

    /// One letter for each chance: "I" for an interstitial.
    std::string Chances(int count) {
        std::string shown;
        for (int chance = 0; chance < count; ++chance) {
            shown += dm().ShowInterstitialIfAvailable("Stage_Result") ? 'I' : '.';
            // Lets an interstitial that was shown close again before the next chance.
            RunFor(1);
        }
        return shown;
    }
};

TEST_F(AdPacingTest, InterstitialsTakeEveryChanceAfterTheDelay) {
    remote["AdsInterstitialDelay"] = "2";
    StartAds();
    // With a delay of 2, two chances pass and the third is taken, after which the count starts
    // over.
    EXPECT_EQ(Chances(6), "..I..I");

    dm().setIngameVideoPlayed(true);
    EXPECT_EQ(Chances(4), "....");
    dm().setIngameVideoPlayed(false);
    // The delay ran out during the four refused chances, so the first one afterwards is taken at
    // once. That makes three shown: two before and one here.
    EXPECT_EQ(Chances(2), "I.");
    EXPECT_EQ(dm().intersShownInSession(), 3);
}

TEST_F(AdPacingTest, NewAndPayingPlayersSeeNoInterstitialAndCountNoChance) {
    StartAds();
    // One game has been played, so reaching the limit is not enough to end the time without ads.
    // Each obstacle is removed before the next is set, so that each refusal has a single cause.
    remote["GamesToMonetize"] = "1";
    EXPECT_EQ(Chances(1), ".");
    remote.clear();
    dm().setTutorialStage(TutorialStage::CloseMissions);
    EXPECT_EQ(Chances(1), ".");
    dm().setTutorialStage(TutorialStage::Complete);
    dm().setRcNoAdsPurchased(true);
    EXPECT_EQ(Chances(1), ".");
    EXPECT_EQ(Saved::kSkippedInterstitials.Get(), 0);
}

TEST_F(AdPacingTest, MusicGivesWayToAnInterstitialAndReturnsToItsSetting) {
    StartAds();
    std::vector<bool> mutes;
    const Subscription music =
        DataManager::OnMusicMute.Subscribe([&](bool mute) { mutes.push_back(mute); });
    Chances(1);
    Saved::kMuteMusic.Set(true);
    Chances(1);
    // The first interstitial mutes and then unmutes. The second also mutes, but on closing it
    // announces true again, because the player has muted the music by then.
    EXPECT_THAT(mutes, ElementsAre(true, false, true, true));
}

TEST_F(AdPacingTest, CoinVideosAreCappedByTheLocalDay) {
    // Whole-number division drops the time of day, which leaves the UTC midnight that starts the
    // day of `kStartUtc`.
    constexpr int kMidnightUtc = kStartUtc / kDay * kDay;
    Device::current().utcOffset = 3600;
    // With the local clock an hour ahead of UTC this is 23:00 of the day before.
    utc = kMidnightUtc - 7200;
    StartAds();
    for (int video = 0; video < 5; ++video) {
        ASSERT_TRUE(dm().dailyVideoAvailable());
        dm().DailyVideoViewsIncrease();
    }
    EXPECT_FALSE(dm().dailyVideoAvailable());
    // -1 lifts the limit even though five videos are already counted.
    remote["AdsDailyVideoLimit"] = "-1";
    EXPECT_TRUE(dm().dailyVideoAvailable());
    remote.clear();

    // Local midnight, while the UTC date is still the 14th: the count starts over by the local
    // day.
    utc = kMidnightUtc - 3600;
    EXPECT_TRUE(dm().dailyVideoAvailable());
    EXPECT_EQ(Saved::kDailyVideoDate.Get(), "2027.01.15");

    // One that began the day before counts for the day that it ends on.
    remote["AdsDailyVideoLimit"] = "1";
    utc += kDay;
    // Called without asking for availability first, so the increase itself must notice the new
    // day. Were the view put down to the old day, the next question would clear it and answer
    // true.
    dm().DailyVideoViewsIncrease();
    EXPECT_FALSE(dm().dailyVideoAvailable());
}

TEST_F(AdPacingTest, TheCanvasStandsOnTheBannerUntilNoAdsIsBought) {
    SceneObject::Create("Camera").Add<Camera>().orthographicSize = 1.6f;
    const ScreenRect& canvas = *FakeHubScreens::Create().mainCanvasRect();
    Services::current().settings.ads = AdsMode::Placeholder;
    StartAds();
    RunFor(30);
    // The banner takes 50 of the canvas's 320, and the middle of what remains lies half of that,
    // 25, higher.
    EXPECT_FLOAT_EQ(canvas.height(), 270);
    EXPECT_FLOAT_EQ(canvas.anchoredPosition().y, 25);

    dm().setRcNoAdsPurchased(true);
    RunFor(31);
    EXPECT_FLOAT_EQ(canvas.height(), 320);
    EXPECT_FLOAT_EQ(canvas.anchoredPosition().y, 0);
}

// Its fetch is reported as completed whatever the status, so only `lastFetch()` tells success from
// failure. The text can be read only after `Activate()`, which makes the test fail for a caller
// that skips that step.
struct TestConfig : RemoteConfig {
    TestConfig(FetchStatus status, std::string delay) : status(status), delay(std::move(delay)) {}

    void SetDefaults(std::map<std::string, std::string>) override {}
    void Fetch(int, std::function<void(Outcome)> completion) override {
        completion(Outcome::Completed);
    }
    FetchInfo lastFetch() const override { return {.status = status}; }
    void Activate() override { active = true; }
    std::string GetString(std::string_view) const override { return active ? delay : ""; }

    FetchStatus status;
    std::string delay;
    bool active = false;
};

TEST_F(AdPacingTest, OnlyAWellFormedFetchSetsTheDelay) {
    // The service is swapped right after the relaunch, before its first use. The delay is preset
    // to 1, a value that no accepted text gives, so 1 afterwards means that the fetch was turned
    // down.
    const auto delayAfter = [&](RemoteConfig::FetchStatus status, const char* text) {
        Relaunch();
        Services::current().remoteConfig = std::make_unique<TestConfig>(status, text);
        dm().AdsInterstitialDelay = 1;
        RunFor(1);
        return dm().AdsInterstitialDelay;
    };
    EXPECT_EQ(delayAfter(RemoteConfig::FetchStatus::Success, "4"), 4);
    EXPECT_EQ(delayAfter(RemoteConfig::FetchStatus::Success, "4x"), 1);
    // Exponents are accepted as long as the value is whole: 1.5e1 is 15, while 1.5 is refused.
    EXPECT_EQ(delayAfter(RemoteConfig::FetchStatus::Success, "6E1"), 60);
    EXPECT_EQ(delayAfter(RemoteConfig::FetchStatus::Success, "1.5e1"), 15);
    EXPECT_EQ(delayAfter(RemoteConfig::FetchStatus::Success, "1.5"), 1);
    EXPECT_EQ(delayAfter(RemoteConfig::FetchStatus::Failure, "4"), 1);
}

}  // namespace
}  // namespace vorl
