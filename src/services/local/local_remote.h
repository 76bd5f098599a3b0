#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "services/local/stand_in.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_settings.h"

namespace vorl {

/// Each value as text; true and false are "1" and "0".
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// From `remote.json`, a flat object of numbers, flags and texts. A malformed one gives no values.
/// A key that is not a tunable, or a value outside its range, raises an alert that names the key,
/// and is dropped, so that the default holds.
RemoteValues LoadRemoteValues(const std::filesystem::path& dataDir);

/// The values that both services share. Those that fit alone but clash together give way to the
/// defaults of all their keys at the first lookup, which is when the defaults can first be known,
/// and the clash raises an alert.
class RemoteTable {
public:
    explicit RemoteTable(RemoteValues values = {}) : values_(std::move(values)) {}

    const RemoteValues& values();

private:
    RemoteValues values_;
    bool settled_ = false;
};

/// A value that is not the number asked for raises an alert, once, and counts as absent.
class LocalRemoteSettings final : public RemoteSettings {
public:
    explicit LocalRemoteSettings(RemoteValues values = {})
        : table_(std::make_shared<RemoteTable>(std::move(values))) {}
    explicit LocalRemoteSettings(std::shared_ptr<RemoteTable> table) : table_(std::move(table)) {}

    int GetInt(std::string_view key, int fallback) override;
    float GetFloat(std::string_view key, float fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;

private:
    template <class Number>
    Number GetNumber(std::string_view key, Number fallback);

    std::shared_ptr<RemoteTable> table_;
    std::set<std::string> reported_;
};

class LocalRemoteConfig final : public RemoteConfig, public StandIn {
public:
    explicit LocalRemoteConfig(RemoteValues values = {})
        : table_(std::make_shared<RemoteTable>(std::move(values))) {}
    explicit LocalRemoteConfig(std::shared_ptr<RemoteTable> table) : table_(std::move(table)) {}

    void SetDefaults(std::map<std::string, std::string> defaults) override {
        defaults_ = std::move(defaults);
    }
    void Fetch(int cacheExpirySeconds, std::function<void(Outcome)> completion) override;
    FetchInfo lastFetch() const override { return lastFetch_; }
    void Activate() override { active_ = lastFetch_.status == FetchStatus::Success; }
    std::string GetString(std::string_view key) const override;

private:
    std::shared_ptr<RemoteTable> table_;
    std::map<std::string, std::string> defaults_;
    FetchInfo lastFetch_;
    bool active_ = false;
};

}  // namespace vorl
