/*
 * Checks that time stamps saved while the clock was ahead do not keep the player waiting once it
 * has been put back. ForEachStamp walks Saved::kAll at compile time, so a stamp added there is
 * covered without a change here. Write stores each as the game would, and after a relaunch and
 * InitServices, ExpectWithinReach compares it with the present.
 */
#include <cstdint>
#include <string>
#include <tuple>

#include "data/hub/stamps.h"
#include "support/hub_fixture.h"

namespace vorl {
namespace {

constexpr std::int64_t kYear = 365 * 86400;

class StampsTest : public HubTest {
protected:
    StampsTest() {
        UseDataDir();
        Relaunch();
        // Index 1 selects 3000 from these two offsets, which is the delay that DelayOf finds for
        // the local offer and that a later test expects.
        remote["LocalOfferTimeOffsets"] = "1000 3000";
        Saved::kLocalOfferIndex.Set(1);
    }

    static std::int64_t Now(StampUnit unit) {
        const TimeManager& clock = *TimeManager::Instance();
        return unit == StampUnit::Day ? clock.CurrentDay() : clock.CurrentTime();
    }

    // A stamp with no delay list is written as the present moment, hence 0. The last argument
    // clamps an index past the end to the last entry.
    static int DelayOf(const auto& stamp) {
        return stamp.delays.empty() ? 0
                                    : RSettings::GetInt(stamp.delays, stamp.delayIndex.Get(), true);
    }

    /// As the game writes it: now, or a start its delay from now.
    template <class Value>
    static void Write(const SavedStamp<Value>& stamp) {
        if constexpr (SavedStamp<Value>::kIsText) {
            stamp.Set(LocalDate());
        } else {
            stamp.Set(static_cast<decltype(stamp.Get())>(Now(stamp.unit) + DelayOf(stamp)));
        }
        // Any count other than zero would do: it makes the reset visible when the stamp is
        // restarted.
        if (!stamp.count.key.empty()) stamp.count.Set(5);
    }

    /// Nothing further ahead than the game itself puts it, and nothing counted from ahead.
    template <class Value>
    static void ExpectWithinReach(const SavedStamp<Value>& stamp) {
        SCOPED_TRACE(stamp.key);
        if constexpr (SavedStamp<Value>::kIsText) {
            EXPECT_EQ(stamp.Get(), LocalDate());
        } else {
            EXPECT_EQ(stamp.Get() - Now(stamp.unit), DelayOf(stamp));
        }
        if (!stamp.count.key.empty()) {
            EXPECT_EQ(stamp.count.Get(), 0);
        }
    }

    template <class Each>
    static void ForEachStamp(const Each& each) {
        // kAll also holds saved values that are not stamps. Those have no unit member, so the
        // requires expression skips them without a compile error.
        const auto one = [&](const auto& saved) {
            if constexpr (requires { saved.unit; }) each(saved);
        };
        std::apply([&](const auto&... saved) { (one(saved), ...); }, Saved::kAll);
    }
};

TEST_F(StampsTest, EveryStampWrittenWithTheClockAheadIsBackWithinItsDelayAtTheNextLaunch) {
    // A day is the least that moves a stamp counted in days; a year is far beyond the delays.
    for (const std::int64_t ahead : {std::int64_t{kDay}, kYear}) {
        utc += static_cast<double>(ahead);
        dm().InitServices();
        ForEachStamp([](const auto& stamp) { Write(stamp); });
        utc -= static_cast<double>(ahead);
        Relaunch();
        dm().InitServices();
        ForEachStamp([](const auto& stamp) { ExpectWithinReach(stamp); });
        // Leaves the services down again, so that the next round initialises them with its own
        // clock.
        Relaunch();
    }
}

TEST_F(StampsTest, StampsThatTheClockHasNotPassedStay) {
    dm().InitServices();
    ForEachStamp([](const auto& stamp) { Write(stamp); });
    // Ten seconds on, nothing lies further ahead than its own delay. The local offer's start is
    // still 2990 seconds away, yet that is where the game puts it, so it has to stay.
    utc += 10;
    EXPECT_FALSE(RestartStampsAheadOfNow());
    EXPECT_EQ(Saved::kDailyVideoViews.Get(), 5);
    EXPECT_EQ(Saved::kLocalOfferStart.Get(), kStartUtc + 3000);
}

// The clock's own timers are stamped as they are reset, never ahead.
TEST_F(StampsTest, EveryTimerResetWithTheClockAheadWaitsNoLongerThanItsPeriod) {
    const auto clock = [] { return TimeManager::Instance(); };
    for (const std::string_view timer : Saved::kTimers) {
        SCOPED_TRACE(timer);
        utc = static_cast<double>(kStartUtc + kYear);
        // The clock must take in the new utc first, or the timer would be stamped with the old
        // time.
        clock()->UpdateNow();
        clock()->ResetTimeStampForKey(timer);
        utc = kStartUtc;
        Relaunch();
        dm().InitServices();
        // Nothing has read it since the launch.
        utc += 599;
        // The wait has run from the launch: 600 - 599 leaves one second, not one second and a
        // year.
        EXPECT_EQ(clock()->FireTimeWithTimeInterval(600, timer), 1);
        utc += 1;
        EXPECT_EQ(clock()->FireTimeWithTimeInterval(600, timer), 0);
    }
}

}  // namespace
}  // namespace vorl
