#pragma once

#include <optional>

#include "services/local/stand_in.h"
#include "services/native/game_services.h"
#include "services/service_settings.h"

namespace vorl {

/// One player and one leaderboard. It saves nothing, since each sign-in reports the best score
/// anew.
class LocalGameServices final : public GameServices, public StandIn {
public:
    explicit LocalGameServices(const ServiceSettings& settings) : settings_(settings) {}

    void Activate() override {}
    void Authenticate(std::function<void(SignInStatus)> completion) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool success)> completion) override;
    void ShowLeaderboard(std::function<void(const std::string& error)> onClosed) override;

private:
    bool working() const { return settings_.gameServices != GameServicesMode::Failing; }

    const ServiceSettings& settings_;
    std::optional<std::int64_t> bestScore_;
};

}  // namespace vorl
