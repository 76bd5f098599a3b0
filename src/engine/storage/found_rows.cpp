#include "engine/storage/found_rows.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace vorl {
namespace {

/// The box names this many of the keys of each kind, and counts the rest; an alert before it, which
/// the log keeps, names them all.
constexpr std::size_t kNamedKeys = 5;
constexpr const char* kAfresh = "could not be read, so the game starts afresh";

std::string Named(const std::vector<std::string>& keys, const char* what) {
    std::string named;
    for (std::size_t n = 0; n < std::min(keys.size(), kNamedKeys); ++n) {
        named += (n == 0 ? "" : n + 1 == keys.size() ? " and " : ", ") + keys[n];
    }
    if (keys.size() > kNamedKeys) {
        named += fmt::format(" and {} more", keys.size() - kNamedKeys);
        std::string all;
        for (const std::string& key : keys) all += (all.empty() ? "" : " ") + key;
        Console::Alert(fmt::format("Keys that {}: {}", what, all));
    }
    return named;
}

std::string Keys(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "key" : "keys");
}

std::string Kept(std::size_t count) {
    return fmt::format("{} {} kept", Keys(count), count == 1 ? "was" : "were");
}

/// How many were kept and lost, as the clause after "rebuilt".
std::string Counts(const SettledRows& settled) {
    const std::size_t kept = settled.values.size() - settled.stale;
    if (!settled.whole) {
        if (settled.lost == 0) {
            return fmt::format(": {}, and how many were lost cannot be told", Kept(kept));
        }
        return fmt::format(": {} and at least {} lost", Kept(kept), settled.lost);
    }
    if (settled.lost > 0) return fmt::format(": {} and {} lost", Kept(kept), settled.lost);
    if (kept == 1) return " with its one key";
    return fmt::format(" with all its {}", Keys(kept));
}

}  // namespace

SettledRows Settle(FoundRows found, const PreferenceCheck& check) {
    SettledRows settled{.whole = found.whole, .damage = std::move(found.damage)};
    const auto spelled = [&](const std::string& key) -> std::optional<std::string> {
        if (!check.key) return key;
        return check.key(key);
    };

    std::map<std::string, StoredRow> newest;
    std::set<std::string> respelled;
    std::size_t unknown = 0;
    std::string stranger;
    for (StoredRow& row : found.rows) {
        const std::optional<std::string> known = spelled(row.key);
        if (!known && unknown++ == 0) stranger = row.key;
        std::string key = known.value_or(row.key);
        const auto at = newest.find(key);
        if (!row.textKey || key != row.key || at != newest.end()) respelled.insert(key);
        if (at == newest.end()) {
            newest.emplace(std::move(key), std::move(row));
        } else if (row.order >= at->second.order) {
            at->second = std::move(row);
        }
    }
    if (found.rows.size() >= kFewestTelling && 2 * unknown > found.rows.size()) {
        settled.damage = fmt::format(
            "holds mostly keys that the game does not know ({} of its {} rows, such as \"{}\"), so "
            "the game starts afresh",
            unknown, found.rows.size(), stranger);
        return settled;
    }

    std::set<std::string> held;
    for (const std::string& key : found.indexed) held.insert(spelled(key).value_or(key));
    for (auto& [key, row] : newest) {
        held.insert(key);
        if (!row.value) {
            settled.empty.push_back(key);
            continue;
        }
        PreferenceValue value = std::move(*row.value);
        if (check.value) {
            if (auto fit = check.value(key, value)) {
                value = std::move(*fit);
                settled.mended.push_back(key);
            }
        }
        settled.values.emplace(key, std::move(value));
    }
    for (const std::string& key : respelled) {
        if (settled.values.contains(key)) settled.respelled.push_back(key);
    }
    for (const std::string& key : held) settled.lost += settled.values.contains(key) ? 0 : 1;
    for (const std::string& key : found.laterValuesLost) {
        if (settled.values.contains(key)) {
            ++settled.lost;
            ++settled.stale;
        }
    }
    return settled;
}

std::string Told(const SettledRows& settled, std::string_view file) {
    std::string told;
    if (settled.values.empty() && !settled.damage.empty()) {
        const bool named = settled.damage.find("starts afresh") != std::string::npos;
        told = fmt::format("{} {}", file, named ? settled.damage : kAfresh);
        if (settled.lost > 0) told += fmt::format(": its {} were lost", Keys(settled.lost));
    } else if (!settled.damage.empty()) {
        told = fmt::format("{} {}, and has been rebuilt{}", file, settled.damage, Counts(settled));
    } else {
        told = fmt::format("{} has been rebuilt", file);
        if (settled.lost > 0 || !settled.whole) told += Counts(settled);
    }
    const auto sentence = [&](const std::vector<std::string>& keys, const char* what,
                              const char* one, const char* many) {
        if (keys.empty()) return;
        const bool first = told.back() == 't' && told.ends_with("has been rebuilt");
        told += fmt::format("{}{} {}", first ? ": " : ". ", Named(keys, what),
                            keys.size() == 1 ? one : many);
    };
    sentence(settled.respelled, "were found more than once or spelled otherwise",
             "was found in more than one row or spelling, and its newest value was kept",
             "were found in more than one row or spelling, and the newest value of each was kept");
    sentence(settled.empty, "held no value", "held no value", "held no value");
    sentence(settled.mended, "held what the game cannot use",
             "held what the game cannot use, and was set to what it can",
             "held what the game cannot use, and were set to what it can");
    return told;
}

}  // namespace vorl
