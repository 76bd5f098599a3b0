#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/log_file.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_sdk.h"
#include "services/local/stand_in.h"

namespace vorl {

/// Appends each event's name to `analytics.log`, when there is a data folder. An event waits for
/// the frame's commit, so that the log never tells of a change, such as a reward, that a crash or a
/// full disk kept from the save.
class LocalAnalytics final : public AnalyticsSdk, public StandIn {
public:
    explicit LocalAnalytics(const std::filesystem::path& dataDir) {
        if (dataDir.empty()) return;
        log_.emplace(dataDir / "analytics.log", kLogCapacity);
        committed_ = Preferences::OnCommitted.Subscribe([this] {
            for (const std::string& name : std::exchange(unsaved_, {})) log_->Append(name);
        });
    }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) override {
        Later([completion = std::move(completion)] { completion(DependencyStatus::Available); });
    }

    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& /*parameters*/) override {
        if (log_) unsaved_.emplace_back(name);
    }

private:
    static constexpr std::uintmax_t kLogCapacity = std::uintmax_t{256} * 1024;

    std::optional<LogFile> log_;
    std::vector<std::string> unsaved_;
    Subscription committed_;
};

}  // namespace vorl
