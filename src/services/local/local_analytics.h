#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/storage/log_file.h"
#include "services/analytics/analytics_sdk.h"
#include "services/local/stand_in.h"

namespace vorl {

/// Appends each event's name to `analytics.log`, when there is a data folder.
class LocalAnalytics final : public AnalyticsSdk, public StandIn {
public:
    explicit LocalAnalytics(const std::filesystem::path& dataDir) {
        if (!dataDir.empty()) log_.emplace(dataDir / "analytics.log", kLogCapacity);
    }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) override {
        Later([completion = std::move(completion)] { completion(DependencyStatus::Available); });
    }

    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& /*parameters*/) override {
        if (log_) log_->Append(name);
    }

private:
    static constexpr std::uintmax_t kLogCapacity = std::uintmax_t{256} * 1024;

    std::optional<LogFile> log_;
};

}  // namespace vorl
