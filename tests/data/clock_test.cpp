/*
 * Checks the game clock and the timers built on it, along with the encrypted preferences that hold
 * their stamps. The tests move the device's time through `utc`, call `UpdateNow()` where the clock
 * must first be ready, and read back how much of a wait is left. Several write a stamp straight
 * into the store to see how bad or extreme values are taken.
 */
#include <limits>

#include "data/secure_player_prefs.h"
#include "data/time_manager.h"
#include "support/hub_fixture.h"

namespace vorl {
namespace {

using Secure = SecurePlayerPrefs;

class ClockTest : public HubTest {
protected:
    // Asked for at each use, so that no reference is kept across a `Relaunch()`.
    static TimeManager& clock() { return *TimeManager::Instance(); }
};

// The 20 bytes of text are padded to two blocks of 16, and 32 bytes make the 44 characters of
// Base64 expected here. The round trips add a text that fills a block exactly and one whose four
// letters take eight bytes in UTF-8.
TEST_F(ClockTest, TheCipherIsStandardAesInBase64) {
    Services::current().settings.cipherKey = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(Secure::Encrypt("a text of two blocks"),
              "PEMhtFvOMVfE+smJDzla3b8e/shg+8amwnys9M3IA3U=");
    for (const std::string text : {"", "exactly 16 bytes", "ключ"}) {
        EXPECT_EQ(Secure::Decrypt(Secure::Encrypt(text)), text);
    }
}

TEST_F(ClockTest, ADamagedTimestampCountsAsAbsent) {
    clock().UpdateNow();
    // Names are stored encrypted too, so the damage is written under the encrypted name, past the
    // layer that would encrypt the value as well. This needs equal texts to encrypt equally.
    const std::string storeKey = Secure::Encrypt("kdtstimer");
    // In turn: not Base64 at all; three bytes, which is no whole block; one whole block that was
    // never encrypted from a stamp; and a sound encryption of a text that is no number.
    for (const std::string& damage : {std::string("!!"), std::string("YWJj"),
                                      std::string(22, 'A') + "==", Secure::Encrypt("soon")}) {
        clock().ResetTimeStampForKey("timer");
        ASSERT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 600);
        Preferences::SetString(storeKey, damage);
        // Shifting must not bring an absent stamp into being: 0 is still left afterwards.
        clock().ShiftTimestampForKey(kStartUtc, "timer");
        EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 0) << damage;
    }
}

// A half goes to the even neighbour, so 1.5 and 2.5 both give 2. The 0.5 case, which gives 0,
// holds only because `kStartUtc` is even.
TEST_F(ClockTest, TheDeviceTimeRoundsToTheNearestSecondAndHalvesToEven) {
    clock().UpdateNow();
    const std::vector<std::pair<double, int>> cases{{0.4, 0}, {0.5, 0},  {0.6, 1},   {1.5, 2},
                                                    {2.5, 2}, {-0.5, 0}, {-0.6, -1}, {-1.5, -2}};
    for (const auto& [fraction, seconds] : cases) {
        utc = kStartUtc + fraction;
        EXPECT_EQ(clock().CurrentTime(), kStartUtc + seconds) << fraction;
    }

    // Neither a timer nor the day comes a second late.
    utc = kStartUtc;
    clock().ResetTimeStampForKey("timer");
    utc += 599.5;
    // `kStartUtc` + 599 is odd, so the half second rounds up to 600 and the wait is over.
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 0);
    constexpr int kMidnight = 20'000 * kDay;
    utc = kMidnight - 0.5;
    // Half a second before midnight rounds to midnight, the even second, and so to the new day;
    // 0.6 s before it rounds to the last second of the old one.
    EXPECT_EQ(clock().CurrentDay(), 20'000);
    utc = kMidnight - 0.6;
    EXPECT_EQ(clock().CurrentDay(), 19'999);
}

// A timer reset before the clock is ready gets its stamp at `UpdateNow()`, here 50 s later. After
// the relaunch 100 s more pass, so 500 of 600 are left, not 450; until the clock is ready again
// the whole wait is reported.
TEST_F(ClockTest, TimersWaitForTheClockAndOutliveARestart) {
    UseDataDir();
    clock().ResetTimeStampForKey("timer");
    EXPECT_EQ(clock().ElapsedTimeForKey("timer"), -1);
    utc += 50;
    clock().UpdateNow();

    Relaunch();
    utc += 100;
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 600);
    clock().UpdateNow();
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 500);
}

TEST_F(ClockTest, MovingTheDeviceClockBackRestartsTheWait) {
    clock().UpdateNow();
    clock().ResetTimeStampForKey("timer");
    utc -= 1000;
    clock().UpdateNow();
    EXPECT_EQ(clock().CurrentTime(), kStartUtc - 1000);
    // The saved time does not follow the clock back.
    EXPECT_EQ(Secure::GetInt("kdt"), kStartUtc);
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 600);
    utc += 600;
    // The wait runs from the moved-back time: it ends at `kStartUtc` - 400, which is before the
    // first stamp.
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 0);
}

TEST_F(ClockTest, TimersAndDaysRunOnPast2038) {
    // One more than the largest 32-bit signed integer, so the times below fit only in 64 bits.
    constexpr std::int64_t k2038 = std::int64_t{1} << 31;
    clock().UpdateNow();
    clock().ResetTimeStampForKey("timer");
    utc = k2038 + 100;
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 0);
    clock().ResetTimeStampForKey("timer");
    utc += 500;
    EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 100);
    EXPECT_EQ(clock().ElapsedTimeForKey("timer"), 500);
    EXPECT_EQ(clock().CurrentDay(), (k2038 + 600) / kDay);
}

// A stamp ahead of the clock leaves the whole wait and no more: 10 s ahead gives 600, not 610. One
// far in the past leaves 0.
TEST_F(ClockTest, AStampOrAClockOutOfAllReasonIsAClockMovedBackOrOn) {
    clock().UpdateNow();
    const std::string storeKey = TimeManager::GetKeyForTimeStamp("timer");
    // The stamp as an edited save may hold it, and what is left of a 600 s wait.
    const std::vector<std::pair<std::string, int>> stamps{{"9223372036854775807", 600},
                                                          {"100000000000000000", 600},
                                                          {std::to_string(kStartUtc + 10), 600},
                                                          {"-9223372036854775808", 0},
                                                          {"-5", 0},
                                                          {"0", 0}};
    for (const auto& [stamp, left] : stamps) {
        Secure::SetString(storeKey, stamp);
        EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), left) << stamp;
        // The largest shift must end ahead of the clock for every stamp. In plain arithmetic the
        // least stamp would come to -1, which would leave 0, and the greatest would overflow.
        clock().ShiftTimestampForKey(std::numeric_limits<std::int64_t>::max(), "timer");
        EXPECT_EQ(clock().FireTimeWithTimeInterval(600, "timer"), 600) << stamp;
    }

    // Converting a double that is out of range or not a number to an integer is undefined in C++,
    // so such readings have to be bounded first: to `kLatest` on either side, and to 0 for no
    // number.
    const std::vector<std::pair<double, std::int64_t>> clocks{
        {1e300, TimeManager::kLatest},
        {std::numeric_limits<double>::infinity(), TimeManager::kLatest},
        {-1e300, -TimeManager::kLatest},
        {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [device, now] : clocks) {
        utc = device;
        EXPECT_EQ(clock().CurrentTime(), now) << device;
        EXPECT_EQ(clock().CurrentDay(), now / kDay) << device;
    }
}

TEST_F(ClockTest, AServerAnswerShiftsTheClockAndSilenceDoesNot) {
    clock().StartRoutine(
        clock().GetServerTime([] { return TimeManager::ServerAnswer{"1900000000"}; }));
    ASSERT_TRUE(RunUntil([] { return clock().IsReady(); }, 0.2));
    EXPECT_EQ(clock().CurrentTime(), 1'900'000'000);

    Relaunch();
    clock().StartRoutine(clock().GetServerTime([] { return std::nullopt; }));
    RunFor(1.9);
    // Without an answer the clock holds back for at least 1.9 s, then becomes ready on the
    // device's own time within another second.
    EXPECT_FALSE(clock().IsReady());
    ASSERT_TRUE(RunUntil([] { return clock().IsReady(); }, 1));
    EXPECT_EQ(clock().CurrentTime(), clock().TimeIntervalSince1970());
}

}  // namespace
}  // namespace vorl
