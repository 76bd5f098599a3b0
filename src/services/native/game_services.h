#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vorl {

/// The platform's sign-in and leaderboards.
class GameServices {
public:
    enum class SignInStatus { Success, Failed, Cancelled };

    virtual ~GameServices() = default;

    /// Makes this the active social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> completion) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool success)> completion) = 0;
    /// `onClosed` gets an error, or the empty text.
    virtual void ShowLeaderboard(std::function<void(const std::string& error)> onClosed) = 0;
};

}  // namespace vorl
