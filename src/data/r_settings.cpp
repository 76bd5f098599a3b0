/*
 * Answers lookups of settings from two layers: the service's values that passed vetting, and below
 * them the built-in defaults, kept in one table for each type. The first lookup fills and checks
 * the default tables; each lookup then compares the service's revision and vets its values again
 * when that has changed. Lookups by index go through the whole text of the list first, so they see
 * the same two layers.
 */
#include "data/r_settings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "data/hub/lists.h"
#include "engine/core/per_game.h"
#include "services/remote/remote_settings.h"
#include "services/services.h"

namespace vorl {
namespace {

// The transparent comparison lets a string_view be looked up without making a string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Defaults {
    Table<int> iDefault;
    Table<float> fDefault;
    Table<std::string> sDefault;
    // Set before the tables are filled, so that calls of defaults() made during the filling do not
    // start it again.
    bool built = false;
};

// Every access but those of the set-up itself comes through here, so no lookup meets empty tables.
Defaults& defaults() {
    auto& tables = PerGame<Defaults>();
    if (!tables.built) RSettings::InitDefaults();
    return tables;
}

/// What the game takes of the service's values, made again when they change.
struct Taken {
    // Equal to a service that still reports 0, for which nothing is vetted and the defaults hold.
    std::uint64_t revision = 0;
    RSettings::Texts values;
};

/// The service's text for a key, once it has been checked; nothing when its default holds.
const std::string* Remote(std::string_view key) {
    // Called for its effect: a bad default throws at the first lookup, even of a key that the
    // service answers.
    defaults();
    const RemoteSettings& service = *Services::current().remoteSettings;
    Taken& taken = PerGame<Taken>();
    if (const std::uint64_t revision = service.revision(); taken.revision != revision) {
        // Both fields are replaced together, after Vetted has returned. Pointers given out earlier
        // end here, so callers use theirs at once.
        taken = {revision, RSettings::Vetted(service.source(), service.values())};
    }
    const auto found = taken.values.find(key);
    return found == taken.values.end() ? nullptr : &found->second;
}

/// The defaults in the text form that remote.json takes.
std::map<std::string, std::string, std::less<>> DefaultTexts(const Defaults& tables) {
    std::map<std::string, std::string, std::less<>> texts(tables.sDefault.begin(),
                                                          tables.sDefault.end());
    // A key already there keeps its text, as emplace does not overwrite.
    for (const auto& [key, value] : tables.iDefault) texts.emplace(key, fmt::to_string(value));
    for (const auto& [key, value] : tables.fDefault) texts.emplace(key, fmt::to_string(value));
    return texts;
}

template <class T>
T Lookup(const Table<T>& table, std::string_view key, const T& fallback = {}) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

template <class T>
void Add(Table<T>& table, std::string_view key, T value) {
    // Only this table is searched; the same key may have a default of another type.
    if (!table.emplace(key, std::move(value)).second) {
        throw std::logic_error(fmt::format("the setting {} has two defaults", key));
    }
}

std::optional<std::string> ListEntry(std::string_view key, int index, bool clampIndex) {
    // Only keys with a text default count as lists, whatever the service holds.
    if (!defaults().sDefault.contains(key)) return std::nullopt;
    const std::string list = RSettings::GetString(key);
    if (list.empty()) return std::nullopt;
    const auto entries = Entries(list);
    // The signed size lets a negative index pass on to Clamped. With "0.0 30.0", index 2 gives
    // nothing here, but "30.0" when clamped.
    if (!clampIndex && index >= std::ssize(entries)) return std::nullopt;
    return Clamped(entries, index);
}

template <class Number>
Number ListNumber(std::string_view key, int index, bool clampIndex) {
    const auto entry = ListEntry(key, index, clampIndex);
    if (!entry) return 0;
    // A bad entry throws, while the lookups of single values fall back on the default.
    if (const auto number = ParseNumber<Number>(*entry)) return *number;
    throw std::runtime_error(
        fmt::format("the setting {} holds \"{}\", which is no number", key, *entry));
}

}  // namespace

int RSettings::GetInt(Key key) {
    const std::string* remote = Remote(key);
    const auto number = remote ? ParseNumber<int>(*remote) : std::nullopt;
    // A float default is not consulted: PlayerSpeed without a remote value reads as 0 here.
    return number ? *number : Lookup(defaults().iDefault, key);
}

float RSettings::GetFloat(Key key) {
    const std::string* remote = Remote(key);
    if (const auto number = remote ? ParseNumber<float>(*remote) : std::nullopt) return *number;
    // Used when there is no float default: ShieldCost, an int 200, reads as 200.0.
    const auto intDefault = static_cast<float>(Lookup(defaults().iDefault, key));
    return Lookup(defaults().fDefault, key, intDefault);
}

// For a numeric key without a remote value this is empty; DefaultText gives "200" for ShieldCost.
std::string RSettings::GetString(Key key) {
    const std::string* remote = Remote(key);
    return remote ? *remote : Lookup(defaults().sDefault, key);
}

int RSettings::GetInt(Key key, int index, bool clampIndex) {
    return ListNumber<int>(key, index, clampIndex);
}

float RSettings::GetFloat(Key key, int index, bool clampIndex) {
    return ListNumber<float>(key, index, clampIndex);
}

std::string RSettings::GetString(Key key, int index, bool clampIndex) {
    return ListEntry(key, index, clampIndex).value_or("");
}

std::string RSettings::DefaultText(Key key) {
    const auto texts = DefaultTexts(defaults());
    const auto found = texts.find(key);
    return found == texts.end() ? "" : found->second;
}

std::string RSettings::Numbered(Key prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

void RSettings::CheckDefaults() {
    const auto texts = DefaultTexts(PerGame<Defaults>());
    for (const auto& [key, text] : texts) {
        if (Check(key, text) != Fit::Fits) {
            throw std::logic_error(fmt::format("the default of {} does not fit its range", key));
        }
    }
    // The loop has shown that each default has a range, so unequal sizes mean a range without a
    // default.
    if (texts.size() != Tunables().size()) {
        throw std::logic_error("a tunable has a range, but no default");
    }
    // With no values given, the defaults are compared among themselves.
    if (const auto clashes = Clashes({}); !clashes.empty()) {
        throw std::logic_error("the defaults clash: " + clashes.front().why);
    }
}

// Drops all earlier defaults, so it must come before any SetDefault.
void RSettings::InitDictionaries() {
    PerGame<Defaults>() = {.built = true};
}

void RSettings::SetDefault(Key key, int value) {
    Add(defaults().iDefault, key, value);
}

void RSettings::SetDefault(Key key, float value) {
    Add(defaults().fDefault, key, value);
}

// Stores a copy, so a temporary text may be passed.
void RSettings::SetDefault(Key key, std::string_view value) {
    Add(defaults().sDefault, key, std::string(value));
}

}  // namespace vorl
