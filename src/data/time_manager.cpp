#include "data/time_manager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "data/secure_player_prefs.h"
#include "engine/host/device.h"
#include "framework/core/log.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kNoServerTime = -1;
constexpr int kServerPolls = 20;

}  // namespace

void TimeManager::UpdateNow() {
    if (timeManagerUpdating_) return;
    timeManagerUpdated_ = false;
    timeManagerUpdating_ = true;
    InitTimeManagerWithServerTimeValue(kNoServerTime);
}

void TimeManager::InitTimeManagerWithServerTimeValue(int serverTimeStamp) {
    if (IsReady()) return;
    Log::Green(fmt::format("TM: InitTimeManagerWithServerTimeValue: {}", serverTimeStamp));

    const int deviceTimestamp =
        std::max(TimeIntervalSince1970(), SecurePlayerPrefs::GetInt(kDeviceTime));
    SecurePlayerPrefs::SetInt(kDeviceTime, deviceTimestamp);
    Log::Green(fmt::format("TM: _deviceTimestamp: {}", deviceTimestamp));

    const int serverTimestamp = serverTimeStamp >= 0 ? serverTimeStamp : deviceTimestamp;
    serverTimeDelta_ = serverTimestamp - deviceTimestamp;
    Log::Green(fmt::format("TM: _serverTimestamp: {}", serverTimestamp));

    timeManagerUpdated_ = true;
    for (const std::string& key : std::exchange(delayedResetKeys_, {})) ResetTimeStampForKey(key);
    SecurePlayerPrefs::Save();
    timeManagerUpdating_ = false;
    OnTimeManagerUpdated.Raise(*this);
}

int TimeManager::TimeIntervalSince1970() const {
    return UnixTimeStamp(Device::current().utcNow());
}

int TimeManager::CurrentTime() const {
    const int time = TimeIntervalSince1970() + serverTimeDelta_;
    Log::Magenta(fmt::format("TM: currentTime: {}", time));
    return time;
}

int TimeManager::CurrentDay() const {
    const int day = CurrentTime() / kSecondsPerDay;
    Log::Magenta(fmt::format("TM: currentDay: {}", day));
    return day;
}

void TimeManager::ResetTimeStampForKey(std::string_view key) {
    if (!IsReady()) {
        delayedResetKeys_.emplace_back(key);
        return;
    }
    SecurePlayerPrefs::SetInt(GetKeyForTimeStamp(key), CurrentTime());
    SecurePlayerPrefs::Save();
}

void TimeManager::ShiftTimestampForKey(int timeInterval, std::string_view key) {
    const std::string storeKey = GetKeyForTimeStamp(key);
    if (const auto stamp = SecurePlayerPrefs::FindInt(storeKey)) {
        SecurePlayerPrefs::SetInt(storeKey, std::max(*stamp, 0) + timeInterval);
    }
}

int TimeManager::ElapsedTimeForKey(std::string_view key) const {
    Log::Magenta(fmt::format("TM: ElapsedTimeForKey: {}", key));
    if (!IsReady()) {
        Log::Magenta("TM: TimeManager is not Updated");
        return -1;
    }
    const auto stamp = SecurePlayerPrefs::FindInt(GetKeyForTimeStamp(key));
    const int elapsed = stamp ? CurrentTime() - std::max(*stamp, 0) : TimeIntervalSince1970();
    Log::Magenta(fmt::format("TM: elapsed time: {}", elapsed));
    return elapsed;
}

int TimeManager::FireTimeWithTimeInterval(int timeInterval, std::string_view key) const {
    const int elapsed = ElapsedTimeForKey(key);
    if (elapsed < 0) return timeInterval;
    return elapsed < timeInterval ? timeInterval - elapsed : 0;
}

std::string TimeManager::GetKeyForTimeStamp(std::string_view key) {
    return fmt::format("{}{}", kDeviceTimestamp, key);
}

int TimeManager::UnixTimeStamp(double utcSeconds) {
    const std::chrono::duration<double> sinceEpoch(utcSeconds);
    return static_cast<int>(std::chrono::round<std::chrono::seconds>(sinceEpoch).count());
}

Routine TimeManager::GetServerTime(ServerRequest request) {
    Log::Green(fmt::format("TM: GetServerTime: {}", kServerAddress));
    std::optional<ServerAnswer> answer;
    for (int poll = 0; poll < kServerPolls && !answer; ++poll) {
        co_await Seconds(SERVER_TIMEOUT / kServerPolls);
        answer = request();
    }

    int serverTime = kNoServerTime;
    if (!answer) {
        Log::Green("TM: Canot get server time: timeout");
    } else if (!answer->error.empty()) {
        Log::Green("TM: Canot get server time, error: " + answer->error);
    } else {
        Log::Green("TM: Got server time: " + answer->body);
        serverTime = ParseServerTime(answer->body);
    }
    InitTimeManagerWithServerTimeValue(serverTime > 0 ? serverTime : kNoServerTime);
}

int TimeManager::ParseServerTime(std::string_view text) {
    return text.empty() ? kNoServerTime : StringExt::ToInt(text);
}

}  // namespace vorl
