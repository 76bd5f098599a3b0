/*
 * Keeps named timers as timestamps in the preferences and measures them against a clock made of
 * the device's time plus `serverTimeDelta_`. `InitTimeManagerWithServerTimeValue` makes that clock
 * ready: it sets the delta, stamps the resets that were queued, and then raises
 * `OnTimeManagerUpdated`. `UpdateNow` reaches it without a server time, `GetServerTime` with
 * whatever the request brought. Until then resets are queued and elapsed times read as -1, so
 * callers must check for readiness or wait for the event.
 */
#include "data/time_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/secure_player_prefs.h"
#include "engine/core/console.h"
#include "engine/device/device.h"
#include "framework/core/log.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kNoServerTime = -1;
constexpr int kServerPolls = 20;

/// A stamp as stored, held between 1970 and the clock's end, so that no sum or difference of two
/// can overflow, however it was edited.
std::optional<std::int64_t> FindStamp(std::string_view key) {
    const auto stamp = SecurePlayerPrefs::FindLong(key);
    if (!stamp) return std::nullopt;
    return std::clamp<std::int64_t>(*stamp, 0, TimeManager::kLatest);
}

}  // namespace

void TimeManager::UpdateNow() {
    if (timeManagerUpdating_) return;
    // Must be cleared first, or the call below would return at once on a clock that is already
    // ready.
    timeManagerUpdated_ = false;
    timeManagerUpdating_ = true;
    InitTimeManagerWithServerTimeValue(kNoServerTime);
}

void TimeManager::InitTimeManagerWithServerTimeValue(std::int64_t serverTimeStamp) {
    if (IsReady()) return;
    Log::Green(fmt::format("TM: InitTimeManagerWithServerTimeValue: {}", serverTimeStamp));

    // The stored device time never goes back: with 1000 stored and a clock at 900, 1000 is kept.
    // The 0 also lifts a clock set before 1970.
    const std::int64_t deviceTimestamp =
        std::max(TimeIntervalSince1970(), FindStamp(kDeviceTime).value_or(0));
    SecurePlayerPrefs::SetLong(kDeviceTime, deviceTimestamp);
    Log::Green(fmt::format("TM: _deviceTimestamp: {}", deviceTimestamp));

    // Without a server time both stamps are equal and the delta is 0. With the device at 1000 and
    // the server at 1060 it is 60, which `CurrentTime` adds to each later reading.
    const std::int64_t serverTimestamp =
        serverTimeStamp >= 0 ? std::min(serverTimeStamp, kLatest) : deviceTimestamp;
    serverTimeDelta_ = serverTimestamp - deviceTimestamp;
    Log::Green(fmt::format("TM: _serverTimestamp: {}", serverTimestamp));

    // Set before the queue is emptied, since `ResetTimeStampForKey` would otherwise queue each key
    // again. The keys get the time of this moment, not that of their calls.
    timeManagerUpdated_ = true;
    for (const std::string& key : std::exchange(delayedResetKeys_, {})) ResetTimeStampForKey(key);
    timeManagerUpdating_ = false;
    OnTimeManagerUpdated.Raise(*this);
}

std::int64_t TimeManager::TimeIntervalSince1970() const {
    return UnixTimeStamp(Device::current().utcNow());
}

std::int64_t TimeManager::CurrentTime() const {
    const std::int64_t time = TimeIntervalSince1970() + serverTimeDelta_;
    Log::Magenta(fmt::format("TM: currentTime: {}", time));
    return time;
}

int TimeManager::CurrentDay() const {
    // Within the clock's range the day always fits.
    const auto day = static_cast<int>(CurrentTime() / kSecondsPerDay);
    Log::Magenta(fmt::format("TM: currentDay: {}", day));
    return day;
}

void TimeManager::ResetTimeStampForKey(std::string_view key) {
    if (!IsReady()) {
        delayedResetKeys_.emplace_back(key);
        return;
    }
    SecurePlayerPrefs::SetLong(GetKeyForTimeStamp(key), CurrentTime());
}

// A timer is stamped with the time of its reset, and moved on only by waits that are over, so a
// stamp ahead of now means that the clock has moved back since: the wait starts again.
void TimeManager::RestartTimeStampIfAhead(std::string_view key) const {
    if (!IsReady()) return;
    const std::string storeKey = GetKeyForTimeStamp(key);
    const std::int64_t now = CurrentTime();
    if (const auto stamp = FindStamp(storeKey); stamp && *stamp > now) {
        SecurePlayerPrefs::SetLong(storeKey, now);
    }
}

void TimeManager::ShiftTimestampForKey(std::int64_t timeInterval, std::string_view key) {
    const std::string storeKey = GetKeyForTimeStamp(key);
    if (const auto stamp = FindStamp(storeKey)) {
        // A positive interval makes the timer look younger: a stamp of 1000 moved by 300 has, at
        // 1500, an elapsed time of 200 instead of 500. The clamp keeps the sum from overflowing,
        // and `FindStamp` reads a negative result as 0.
        SecurePlayerPrefs::SetLong(storeKey, *stamp + std::clamp(timeInterval, -kLatest, kLatest));
    }
}

std::int64_t TimeManager::ElapsedTimeForKey(std::string_view key) const {
    Log::Magenta(fmt::format("TM: ElapsedTimeForKey: {}", key));
    if (!IsReady()) {
        Log::Magenta("TM: TimeManager is not Updated");
        return -1;
    }
    // Comes first so that a stamp ahead of now yields 0, not a negative number that
    // `FireTimeWithTimeInterval` would take for a clock that is not ready.
    RestartTimeStampIfAhead(key);
    const auto stamp = FindStamp(GetKeyForTimeStamp(key));
    const std::int64_t elapsed = stamp ? CurrentTime() - *stamp : TimeIntervalSince1970();
    Log::Magenta(fmt::format("TM: elapsed time: {}", elapsed));
    return elapsed;
}

int TimeManager::FireTimeWithTimeInterval(int timeInterval, std::string_view key) const {
    const std::int64_t elapsed = ElapsedTimeForKey(key);
    if (elapsed < 0) return timeInterval;
    // Of 300 seconds, 180 are left after 120, and 0 after 400. The comparison is made in 64 bits,
    // and the cast sees only values between 1 and the interval.
    return elapsed < timeInterval ? static_cast<int>(timeInterval - elapsed) : 0;
}

std::string TimeManager::GetKeyForTimeStamp(std::string_view key) {
    return fmt::format("{}{}", kDeviceTimestamp, key);
}

std::int64_t TimeManager::UnixTimeStamp(double utcSeconds) {
    const auto latest = static_cast<double>(kLatest);
    // NaN is replaced first because a clamp lets it through, and the clamp precedes the rounding
    // because a double too large for the integer has no defined conversion.
    const std::chrono::duration<double> sinceEpoch(
        std::isnan(utcSeconds) ? 0 : std::clamp(utcSeconds, -latest, latest));
    return std::chrono::round<std::chrono::seconds>(sinceEpoch).count();
}

Routine TimeManager::GetServerTime(ServerRequest request) {
    Log::Green(fmt::format("TM: GetServerTime: {}", kServerAddress));
    std::optional<ServerAnswer> answer;
    for (int poll = 0; poll < kServerPolls && !answer; ++poll) {
        // Each wait is 2 / 20 = 0.1 seconds and comes before its poll, so an answer is noticed
        // within about that time.
        co_await Seconds(SERVER_TIMEOUT / kServerPolls);
        answer = request();
    }

    std::int64_t serverTime = kNoServerTime;
    if (!answer) {
        Console::Alert("TM: Canot get server time: timeout");
    } else if (!answer->error.empty()) {
        Console::Alert("TM: Canot get server time, error: " + answer->error);
    } else {
        Log::Green("TM: Got server time: " + answer->body);
        serverTime = ParseServerTime(answer->body);
    }
    // Reached on failure too, so the clock becomes ready either way. A parsed 0 counts as no
    // answer here, although the method called would accept it.
    InitTimeManagerWithServerTimeValue(serverTime > 0 ? serverTime : kNoServerTime);
}

std::int64_t TimeManager::ParseServerTime(std::string_view text) {
    return text.empty() ? kNoServerTime : StringExt::ToLong(text);
}

}  // namespace vorl
