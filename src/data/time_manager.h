#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"

namespace vorl {

/// The clock of every timer that outlives a restart, in whole UTC seconds since 1970, 64 bits wide
/// so that 2038 is no edge. Each timer is a named timestamp in the enciphered preferences.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr float SERVER_TIMEOUT = 2;
    static constexpr std::string_view kDeviceTime = "kdt";
    static constexpr std::string_view kDeviceTimestamp = "kdts";
    static constexpr std::string_view kServerAddress = "/cgi-bin/time1.cgi";

    /// Raised each time the clock becomes ready.
    Event<TimeManager&> OnTimeManagerUpdated;

    /// Makes the clock ready, on the device's time.
    void UpdateNow();
    /// Ignored once ready. A negative timestamp means that there is no server time.
    void InitTimeManagerWithServerTimeValue(std::int64_t serverTimeStamp);
    bool IsReady() const { return timeManagerUpdated_; }

    /// The device's clock, held within `kLatest` of 1970 either way.
    std::int64_t TimeIntervalSince1970() const;
    std::int64_t CurrentTime() const;
    int CurrentDay() const;

    /// Until the clock is ready the reset waits in a queue.
    void ResetTimeStampForKey(std::string_view key);
    /// Resets a timer whose stamp is later than now, as when the clock has been moved back since.
    void RestartTimeStampIfAhead(std::string_view key) const;
    /// Does nothing for a timer that was never reset.
    void ShiftTimestampForKey(std::int64_t timeInterval, std::string_view key);
    /// -1 until ready. A timer that was never reset counts from 1970. One whose stamp is later
    /// than now, as when the clock has been moved back, is reset now.
    std::int64_t ElapsedTimeForKey(std::string_view key) const;
    /// What is left of the interval: all of it until ready, and never more.
    int FireTimeWithTimeInterval(int timeInterval, std::string_view key) const;

    static std::string GetKeyForTimeStamp(std::string_view key);
    /// Of a time such as `Device::utcNow` gives: to the nearest whole second, halves to even, and
    /// within `kLatest` of 1970.
    static std::int64_t UnixTimeStamp(double utcSeconds);
    /// The end of the year 9999. A clock or a stamp beyond it, either way, reads as this far.
    static constexpr std::int64_t kLatest = 253'402'300'799;

    struct ServerAnswer {
        std::string body;
        std::string error;
    };
    /// A GET of `kServerAddress` that is under way: nothing until it has finished.
    using ServerRequest = std::function<std::optional<ServerAnswer>()>;

    /// Readies the clock on the request's answer, or without one after `SERVER_TIMEOUT`. The game
    /// has no time server, so it never starts this.
    Routine GetServerTime(ServerRequest request);
    /// -1 for an empty text.
    static std::int64_t ParseServerTime(std::string_view text);
    void ReadServerTime() {}

private:
    bool timeManagerUpdated_ = false;
    bool timeManagerUpdating_ = false;
    std::int64_t serverTimeDelta_ = 0;
    std::vector<std::string> delayedResetKeys_;
};

}  // namespace vorl
