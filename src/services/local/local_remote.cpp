/*
 * Reads a settings file into a map of keys and values, and serves that map as a remote
 * configuration. Fetch loads nothing: it records a success and its time on a later frame. Activate
 * then looks at that status, and only afterwards does GetString prefer the file's values to the
 * defaults.
 */
#include "services/local/local_remote.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/time_manager.h"
#include "engine/core/console.h"
#include "engine/device/device.h"
#include "framework/json/json_value.h"
#include "services/settings_file.h"

namespace vorl {
namespace {

constexpr std::string_view kFileName = "remote.json";

/// Nothing for an array or an object, which no key takes. A number keeps its word, so that one
/// beyond any range is that key's range error rather than the file's.
std::optional<RemoteValue> AsValue(const JsonValue& value) {
    using Kind = RemoteValue::Kind;
    if (const auto* text = value.As<std::string>()) return RemoteValue(*text);
    if (const auto* number = value.As<JsonNumber>()) return RemoteValue(number->word);
    if (const auto* flag = value.As<bool>())
        return RemoteValue(*flag ? "true" : "false", Kind::Flag);
    if (value.isNull()) return RemoteValue("null", Kind::Null);
    return std::nullopt;
}

}  // namespace

RemoteValues LoadRemoteValues(const std::filesystem::path& dataDir) {
    RemoteValues values;
    const auto accept = [&values](const std::string& key, const JsonValue& value) {
        auto taken = AsValue(value);
        // Assigning through the index lets a later value of the same key replace an earlier one,
        // as the warning below promises.
        if (taken) values[key] = std::move(*taken);
        return taken.has_value();
    };
    std::vector<std::string> repeated;
    // Returning an empty map drops whatever accept has already stored, so a file that fails
    // halfway leaves no partial set of values.
    if (!ReadSettingsFile(dataDir, kFileName, accept, &repeated)) return {};
    for (const std::string& key : repeated) {
        Console::Refuse(fmt::format("{}: {} is written more than once. Using the last value.",
                                    kFileName, QuotedKey(key)));
    }
    return values;
}

void LocalRemoteConfig::Fetch(int /*cacheExpirySeconds*/, std::function<void(Outcome)> completion) {
    Later([this, completion = std::move(completion)] {
        // Set before the completion runs, so that a completion which calls Activate at once finds
        // the success. The time is cut to whole seconds: 100.9 becomes 100.
        lastFetch_ = {
            .status = FetchStatus::Success,
            .fetchTime = TimeManager::UnixTimeStamp(std::floor(Device::current().utcNow()))};
        completion(Outcome::Completed);
    });
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    if (const auto entry = values_->find(key); active_ && entry != values_->end()) {
        return entry->second.text;
    }
    const auto fallback = defaults_.find(std::string(key));
    // A key found in neither place gives the empty text, the same answer as a default that is
    // itself empty.
    return fallback == defaults_.end() ? "" : fallback->second;
}

}  // namespace vorl
