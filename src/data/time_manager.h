#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"

namespace vorl {

/// The clock of every timer that outlives a restart, in whole UTC seconds since 1970. Each timer is
/// a named timestamp in the enciphered preferences.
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
    void InitTimeManagerWithServerTimeValue(int serverTimeStamp);
    bool IsReady() const { return timeManagerUpdated_; }

    int TimeIntervalSince1970() const;
    int CurrentTime() const;
    int CurrentDay() const;

    /// Until the clock is ready the reset waits in a queue.
    void ResetTimeStampForKey(std::string_view key);
    /// Does nothing for a timer that was never reset.
    void ShiftTimestampForKey(int timeInterval, std::string_view key);
    /// -1 until ready. A timer that was never reset counts from 1970.
    int ElapsedTimeForKey(std::string_view key) const;
    /// What is left of the interval: all of it until ready, or when the clock was moved back.
    int FireTimeWithTimeInterval(int timeInterval, std::string_view key) const;

    static std::string GetKeyForTimeStamp(std::string_view key);
    /// Of a time such as `Device::utcNow` gives: to the nearest whole second, halves to even.
    static int UnixTimeStamp(double utcSeconds);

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
    static int ParseServerTime(std::string_view text);
    void ReadServerTime() {}

private:
    bool timeManagerUpdated_ = false;
    bool timeManagerUpdating_ = false;
    int serverTimeDelta_ = 0;
    std::vector<std::string> delayedResetKeys_;
};

}  // namespace vorl
