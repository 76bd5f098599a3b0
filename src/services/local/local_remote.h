#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "services/local/stand_in.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_settings.h"

namespace vorl {

/// From `remote.json`, a flat object of numbers, flags and texts. A malformed one gives no values.
/// A key written more than once is named in a warning, and its last value stands. Whether each
/// fits its key is for the data tier to say.
RemoteValues LoadRemoteValues(const std::filesystem::path& dataDir);

/// The values of `remote.json`, which never change while the game runs.
class LocalRemoteSettings final : public RemoteSettings {
public:
    explicit LocalRemoteSettings(RemoteValues values = {})
        : values_(std::make_shared<const RemoteValues>(std::move(values))) {}
    explicit LocalRemoteSettings(std::shared_ptr<const RemoteValues> values)
        : values_(std::move(values)) {}

    std::string_view source() const override { return "remote.json"; }
    const RemoteValues& values() const override { return *values_; }
    std::uint64_t revision() const override { return revision_; }

private:
    std::shared_ptr<const RemoteValues> values_;
    std::uint64_t revision_ = NextRevision();
};

/// Answers the texts of `remote.json` once a fetch has been activated.
class LocalRemoteConfig final : public RemoteConfig, public StandIn {
public:
    explicit LocalRemoteConfig(RemoteValues values = {})
        : values_(std::make_shared<const RemoteValues>(std::move(values))) {}
    explicit LocalRemoteConfig(std::shared_ptr<const RemoteValues> values)
        : values_(std::move(values)) {}

    void SetDefaults(std::map<std::string, std::string> defaults) override {
        defaults_ = std::move(defaults);
    }
    void Fetch(int cacheExpirySeconds, std::function<void(Outcome)> completion) override;
    FetchInfo lastFetch() const override { return lastFetch_; }
    void Activate() override { active_ = lastFetch_.status == FetchStatus::Success; }
    std::string GetString(std::string_view key) const override;

private:
    std::shared_ptr<const RemoteValues> values_;
    std::map<std::string, std::string> defaults_;
    FetchInfo lastFetch_;
    bool active_ = false;
};

}  // namespace vorl
