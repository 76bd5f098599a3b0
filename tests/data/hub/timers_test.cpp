/*
 * Follows everything that depends on the clock: free spins, reminders, the daily reward and the
 * prompts. Tests move utc by hand and then read through dm(); reading the spins is itself what
 * credits the cooldowns that have passed and raises OnSpinsChanged. StartAfterTutorial normally
 * comes first, after the remote values that the test needs.
 */
#include <climits>
#include <fstream>

#include "data/fake_hub_screens.h"
#include "support/hub_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Four hours in seconds, the cooldown that applies where a test does not set ChestCooldown.
constexpr int kCooldown = 14400;

class TimersTest : public HubTest {
protected:
    /// Just after a claim, as the clock reads now: no gift today, and one the next day.
    void ExpectTheDailyRewardBackTheNextDay() {
        EXPECT_EQ(dm().daysFromLastDailyReward(), 0);
        utc += kDay;
        EXPECT_EQ(dm().daysFromLastDailyReward(), 1);
    }

    // One play more and one free spin less, the two changes that using a free spin makes. There
    // must be a spin to use.
    static void Spin() {
        dm().setRoulettePlaysCount(dm().roulettePlaysCount() + 1);
        dm().setFreeSpins(dm().freeSpins() - 1);
    }
};

TEST_F(TimersTest, SpinsRefillByWholeCooldownsEvenWhileTheGameIsClosed) {
    UseDataDir();
    Relaunch();
    remote["ChestMax"] = "3";
    // No spins are given before the tutorial is over; after it the chest starts full.
    EXPECT_EQ(dm().freeSpins(), 0);
    StartAfterTutorial();
    EXPECT_EQ(dm().freeSpins(), 3);
    Spin();
    utc += 1000;
    Spin();
    Spin();
    // The cooldown runs from the first spin, which took the chest below its maximum. The two spins
    // 1000 seconds later do not restart it.
    EXPECT_EQ(dm().timeToNextSpin(), kCooldown - 1000);

    Relaunch();
    // With the 1000 seconds from before, 30000 have passed: two whole cooldowns of 14400 and 1200
    // left over. So two spins are credited, and the rest counts towards the third.
    utc += 2 * kCooldown + 200;
    dm().InitServices();
    const Raises changes(DataManager::OnSpinsChanged);
    EXPECT_EQ(dm().freeSpins(), 2);
    EXPECT_EQ(dm().timeToNextSpin(), kCooldown - 1200);
    utc += 10 * kCooldown;
    EXPECT_EQ(dm().freeSpins(), 3);
    EXPECT_EQ(dm().freeSpins(), 3);
    // One raise for the read that gave 2 and one for the first that gave 3. The repeated read
    // changed nothing and raised nothing.
    EXPECT_EQ(changes.count, 2);

    Spin();
    // Time spent with a full chest is not saved up, so the next spin starts a full cooldown.
    EXPECT_EQ(dm().timeToNextSpin(), kCooldown);
}

TEST_F(TimersTest, SpinsEarnedOverTheLongestWaitFillTheChestAndNoMore) {
    remote["ChestMax"] = "3";
    // With a cooldown of one second, each second that passes below is worth a spin, so the total
    // has to be limited to the chest before it becomes an int.
    remote["ChestCooldown"] = "1";
    StartAfterTutorial();
    Spin();
    Spin();
    Spin();
    ASSERT_EQ(dm().freeSpins(), 0);
    // More cooldowns than an int holds, as a clock set near its end gives.
    utc += 200'000'000'000;
    EXPECT_EQ(dm().freeSpins(), 3);
}

TEST_F(TimersTest, AListenerThatReadsTheSpinsAgainFindsThemSettled) {
    remote["ChestMax"] = "100";
    StartAfterTutorial();
    int reads = 0;
    std::vector<int> seen;
    const Subscription listener = DataManager::OnSpinsChanged.Subscribe([&] {
        // The listener's own read would recurse without end if it raised the event again. The
        // limit turns that into a failed expectation instead of an exhausted stack.
        if (++reads < 100) seen.push_back(dm().freeSpins());
    });
    // Without a stamp the timer counts from 1970, which is a great many cooldowns, and more
    // spins than the chest holds.
    const int spins = dm().freeSpins();
    EXPECT_EQ(spins, 100);
    EXPECT_THAT(seen, ElementsAre(spins));
    // Counted from 1970, the last whole cooldown ended kStartUtc % kCooldown seconds ago, and that
    // remainder is kept although the chest is full.
    EXPECT_EQ(dm().timeToNextSpin(), kCooldown - kStartUtc % kCooldown);
    EXPECT_EQ(dm().freeSpins(), spins);
    EXPECT_EQ(reads, 1);
}

TEST_F(TimersTest, ALaunchWithoutTheCipherKeyLosesNothing) {
    const auto settingsFile = UseDataDir() / "settings.json";
    // The object is left open so that a launch can append settings before the brace. The temporary
    // stream closes at the end of its statement, so the file is complete when Relaunch reads it.
    const auto launch = [&](std::string_view moreSettings) {
        std::ofstream(settingsFile)
            << R"({"cipherKey": "0123456789abcdef0123456789abcdef")" << moreSettings << '}';
        Relaunch();
        dm().InitServices();
    };
    launch("");
    dm().setTutorialStage(TutorialStage::Complete);
    dm().ChangeCoinsCountBy(500, false);
    Spin();
    utc += 1000;

    // The unknown setting makes the whole file count for nothing, the cipher key included. This
    // launch sees a full chest again, and the spin used in it must not overwrite what was saved
    // with the key.
    launch(R"(, "misspelt": "so the whole file is ignored")");
    EXPECT_EQ(dm().coinsCount(), 500);
    EXPECT_EQ(dm().freeSpins(), 1);
    Spin();

    launch("");
    EXPECT_EQ(dm().coinsCount(), 500);
    // Still the cooldown of the first launch's spin, 1000 seconds old. Had the keyless spin
    // replaced its stamp, the full 14400 would be left.
    EXPECT_EQ(dm().timeToNextSpin(), kCooldown - 1000);
}

TEST_F(TimersTest, SpendingTheLastSpinSchedulesItsReminder) {
    // Switches off the reminder for the local offer, so the list holds nothing but the one for
    // spins.
    remote["NotifyLocalOffer"] = "0";
    StartAfterTutorial();
    dm().setNotificationsOn(true);
    EXPECT_THAT(dm().scheduledReminders(), IsEmpty());
    Spin();
    // The reminder is due when the next spin is, one cooldown from now, and repeats after one,
    // five and ten days. It is absent before the spin because the chest is full.
    EXPECT_THAT(dm().scheduledReminders(),
                ElementsAre(FieldsAre(kCooldown, "A free chest is waiting for you!", "spins",
                                      ElementsAre(kDay, 5 * kDay, 10 * kDay), kStartUtc)));
    dm().setNotificationsOn(false);
    EXPECT_THAT(dm().scheduledReminders(), IsEmpty());
}

TEST_F(TimersTest, AnOfferIsAnnouncedUntilItBegins) {
    StartAfterTutorial();
    dm().setNotificationsOn(true);
    EXPECT_THAT(dm().scheduledReminders(),
                ElementsAre(FieldsAre(2 * kDay, "Starter offer: 1100 coins and 3 chests", "offer",
                                      IsEmpty(), kStartUtc)));
    // The price arrives from the store only after a while. A reminder already scheduled keeps its
    // text, so it has to be scheduled again to end with the price.
    ASSERT_TRUE(RunUntil([] { return dm().IapPrice(0).has_value(); }));
    dm().RescheduleNotifications();
    EXPECT_THAT(dm().scheduledReminders().at(0).text, testing::EndsWith(*dm().IapPrice(0)));
    // The offer begins now, which leaves nothing to announce.
    utc += 2 * kDay;
    dm().RescheduleNotifications();
    EXPECT_THAT(dm().scheduledReminders(), IsEmpty());
}

TEST_F(TimersTest, TheDailyRewardCountsDaysFromTheFirstRead) {
    // A day that cannot be read counts as none, so the first read starts the count at today.
    Preferences::SetString(Saved::kDailyRewardDay.key, "damaged");
    StartAfterTutorial();
    EXPECT_EQ(dm().daysFromLastDailyReward(), 0);
    utc += 400 * kDay;
    const Wallet::DailyGift gift = dm().dailyGift();
    EXPECT_EQ(gift.days, 400);
    // The claim stores the day that it paid for, wherever the clock has gone since.
    utc += 30 * kDay;
    // The gift was worked out on day 400, so that day is stored although the clock says 430. Back
    // on day 400 the reward is therefore just claimed, and returns on 401.
    dm().ResetDailyReward(gift);
    utc -= 30 * kDay;
    ExpectTheDailyRewardBackTheNextDay();
}

TEST_F(TimersTest, TheDailyRewardAfterTheLongestAbsencePaysTheMostCoinsThatCanBeCounted) {
    remote["CoinsSubscription"] = "10000";
    StartAfterTutorial();
    EXPECT_EQ(dm().daysFromLastDailyReward(), 0);
    // The factor is a double because the product, 172,800,000,000 seconds, does not fit in a
    // 32-bit int.
    utc += 2'000'000.0 * kDay;
    const Wallet::DailyGift gift = dm().dailyGift();
    EXPECT_EQ(gift.days, 2'000'000);
    // Ten thousand coins for each of two million days would be 20,000,000,000, so the sum stops at
    // INT_MAX while the days stay exact.
    EXPECT_EQ(gift.coins, INT_MAX);
}

TEST_F(TimersTest, AClaimDayAheadOfTodayBringsTheDailyRewardBackTheNextDay) {
    StartAfterTutorial();
    utc += 365 * kDay;
    dm().ResetDailyReward(dm().dailyGift());
    // The stored claim is now a year ahead. It has to count as today's, or the player would wait a
    // year for the next gift.
    utc -= 365 * kDay;
    ExpectTheDailyRewardBackTheNextDay();
}

TEST_F(TimersTest, TheNotificationPromptReturnsOnlyAfterItsDelay) {
    remote["AskNotificationDelay"] = "3600";
    StartAfterTutorial();
    EXPECT_FALSE(dm().doAskNotification()) << "a free spin is waiting";
    Spin();
    EXPECT_TRUE(dm().doAskNotification());
    // Setting true again starts the delay: 3599 seconds later the prompt is still held back, and
    // at 3600 it returns. Setting false ends it.
    dm().setDoAskNotification(true);
    utc += 3599;
    EXPECT_FALSE(dm().doAskNotification());
    utc += 1;
    EXPECT_TRUE(dm().doAskNotification());
    dm().setDoAskNotification(false);
    EXPECT_FALSE(dm().doAskNotification());
}

TEST_F(TimersTest, OtherPromptsFollowTheirRemoteMaps) {
    EXPECT_TRUE(dm().ShowRateUsAfterStage(20));
    EXPECT_FALSE(dm().ShowRateUsAfterStage(2));
    EXPECT_TRUE(dm().ShowRateUsAfterLevel(25));
    dm().setRateUsDone(true);
    EXPECT_FALSE(dm().ShowRateUsAfterStage(20));

    // The popup comes at exactly 1, 4 and 19; the other counts show that it does not stay on in
    // between or afterwards.
    for (const int count : {0, 1, 2, 4, 19, 40}) {
        dm().setOutOfEnergyCount(count);
        EXPECT_EQ(dm().canShowRefillPopup(), count == 1 || count == 4 || count == 19) << count;
    }

    const FakeHubScreens& screens = FakeHubScreens::Create();
    // An empty address is refused, yet the screens are still told to block touches.
    EXPECT_FALSE(dm().OpenPromoUrl(""));
    EXPECT_EQ(screens.touchesBlockedFor, 1);
}

}  // namespace
}  // namespace vorl
