#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorl {

/// The second remote-configuration service, whose values are fetched and then activated.
class RemoteConfig {
public:
    enum class Outcome { Completed, Cancelled, Faulted };
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    /// Times are UTC seconds since 1970.
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        std::int64_t fetchTime = 0;
        std::int64_t throttledEndTime = 0;
    };

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    virtual void Fetch(int cacheExpirySeconds, std::function<void(Outcome)> completion) = 0;
    virtual FetchInfo lastFetch() const = 0;
    /// Lets `GetString` see what has been fetched.
    virtual void Activate() = 0;
    /// The activated value, else the default, else the empty text.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace vorl
