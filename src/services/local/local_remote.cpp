#include "services/local/local_remote.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/r_settings.h"
#include "data/time_manager.h"
#include "engine/device/device.h"
#include "framework/json/json_value.h"
#include "services/settings_file.h"

namespace vorl {
namespace {

constexpr std::string_view kFileName = "remote.json";
/// A file of many unknown keys names the first ones, and counts the others.
constexpr int kUnknownKeysNamed = 20;
/// Of a long value, an alert quotes the start.
constexpr std::size_t kValueQuoted = 40;

/// What remote.json holds for one key, as the service keeps it.
struct Written {
    std::string text;
    /// A JSON value of a kind that the key never takes, such as null, or true for a number.
    bool mistyped = false;
};

/// Nothing for an array or an object, which no key takes. A number keeps its word, so that one
/// beyond any range is that key's range error rather than the file's.
std::optional<Written> AsWritten(const std::string& key, const JsonValue& value) {
    if (const auto* text = value.As<std::string>()) return Written{*text};
    if (const auto* number = value.As<JsonNumber>()) return Written{number->word};
    if (const auto* flag = value.As<bool>()) {
        if (RSettings::IsFlag(key)) return Written{*flag ? "1" : "0"};
        return Written{*flag ? "true" : "false", true};
    }
    if (value.isNull()) return Written{"null", true};
    return std::nullopt;
}

std::string Quoted(std::string_view value) {
    if (value.size() <= kValueQuoted) return std::string(value);
    return std::string(value.substr(0, kValueQuoted)) + "...";
}

/// What a key takes, in a word. Only a text has no edges.
std::string_view KindOf(std::string_view key) {
    if (RSettings::IsList(key)) return "list";
    return RSettings::Edges(key).empty() ? "text" : "number";
}

/// Drops each value that the game has no use for, or that would spoil it, and names its key.
RemoteValues Fitting(std::map<std::string, Written, std::less<>> written) {
    using R = RSettings;
    RemoteValues values;
    int unknown = 0;
    for (auto& [key, value] : written) {
        R::Fit fit = R::Check(key, value.text);
        if (fit == R::Fit::Fits && value.mistyped) fit = R::Fit::Unfit;
        if (fit == R::Fit::Unknown && ++unknown <= kUnknownKeysNamed) {
            Console::Alert(
                fmt::format("{}: {} is unknown. Ignoring it.", kFileName, QuotedKey(key)));
        } else if (fit == R::Fit::Unfit) {
            Console::Alert(fmt::format(
                "{}: {} is not a fitting {} for {}, which takes {}. Using the default.", kFileName,
                value.mistyped ? value.text : fmt::format("\"{}\"", Quoted(value.text)),
                KindOf(key), QuotedKey(key), R::Takes(key)));
        } else if (fit == R::Fit::Fits) {
            values.emplace(key, std::move(value.text));
        }
    }
    if (unknown > kUnknownKeysNamed) {
        Console::Alert(fmt::format("{}: {} more keys are unknown. Ignoring them.", kFileName,
                                   unknown - kUnknownKeysNamed));
    }
    return values;
}

/// Values that fit each on its own, but not together, give way to the defaults of all their keys.
RemoteValues WithoutClashes(RemoteValues values) {
    for (const RSettings::Clash& clash : RSettings::Clashes(values)) {
        Console::Alert(fmt::format("{}: {}. Using the defaults of {}.", kFileName, clash.why,
                                   fmt::join(clash.keys, ", ")));
        for (const std::string& key : clash.keys) values.erase(key);
    }
    return values;
}

}  // namespace

RemoteValues LoadRemoteValues(const std::filesystem::path& dataDir) {
    std::map<std::string, Written, std::less<>> values;
    const auto accept = [&values](const std::string& key, const JsonValue& value) {
        auto written = AsWritten(key, value);
        if (written) values[key] = std::move(*written);
        return written.has_value();
    };
    return ReadSettingsFile(dataDir, kFileName, accept) ? Fitting(std::move(values))
                                                        : RemoteValues{};
}

const RemoteValues& RemoteTable::values() {
    if (!std::exchange(settled_, true)) values_ = WithoutClashes(std::move(values_));
    return values_;
}

template <class Number>
Number LocalRemoteSettings::GetNumber(std::string_view key, Number fallback) {
    const RemoteValues& values = table_->values();
    const auto entry = values.find(key);
    if (entry == values.end()) return fallback;
    const auto number = ParseNumber<Number>(entry->second);
    if (number && std::isfinite(*number)) return *number;

    if (reported_.emplace(key).second) {
        Console::Alert(fmt::format("{}: \"{}\" is not a fitting number for {}. Using the default.",
                                   kFileName, entry->second, QuotedKey(key)));
    }
    return fallback;
}

int LocalRemoteSettings::GetInt(std::string_view key, int fallback) {
    return GetNumber(key, fallback);
}

float LocalRemoteSettings::GetFloat(std::string_view key, float fallback) {
    return GetNumber(key, fallback);
}

std::string LocalRemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    const RemoteValues& values = table_->values();
    const auto entry = values.find(key);
    return entry == values.end() ? std::string(fallback) : entry->second;
}

void LocalRemoteConfig::Fetch(int /*cacheExpirySeconds*/, std::function<void(Outcome)> completion) {
    Later([this, completion = std::move(completion)] {
        lastFetch_ = {
            .status = FetchStatus::Success,
            .fetchTime = TimeManager::UnixTimeStamp(std::floor(Device::current().utcNow()))};
        completion(Outcome::Completed);
    });
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    const RemoteValues& values = table_->values();
    if (const auto entry = values.find(key); active_ && entry != values.end()) return entry->second;
    const auto fallback = defaults_.find(std::string(key));
    return fallback == defaults_.end() ? "" : fallback->second;
}

}  // namespace vorl
