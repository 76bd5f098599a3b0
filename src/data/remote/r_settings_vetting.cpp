// What the game takes of the remote-settings service's values, whatever the service: each must fit
// its key's range, and clash with no other. What is refused is named once, as a warning, and its
// default holds.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/r_settings.h"
#include "engine/core/console.h"
#include "framework/core/string_ext.h"
#include "framework/json/json_serializer.h"

namespace vorl {
namespace {

using R = RSettings;

/// A source of many unknown keys names the first ones, and counts the others.
constexpr int kUnknownKeysNamed = 20;
/// Of a long value, an alert quotes the start.
constexpr std::size_t kValueQuoted = 40;

/// As JSON writes it, in double quotes, so that a message shows every character of the key.
std::string QuotedKey(std::string_view key) {
    return JSONSerializer::Serialize({std::string(key)});
}

std::string Quoted(const RemoteValue& value) {
    // A flag or nothing, where the key takes something else, is named as the source wrote it.
    if (value.kind != RemoteValue::Kind::Text) return value.text;
    if (value.text.size() <= kValueQuoted) return fmt::format("\"{}\"", value.text);
    return fmt::format("\"{}...\"", std::string_view(value.text).substr(0, kValueQuoted));
}

/// What a key takes, in a word. Only a text has no edges.
std::string_view KindOf(std::string_view key) {
    if (R::IsList(key)) return "list";
    return R::Edges(key).empty() ? "text" : "number";
}

/// A flag as the service keeps it, 1 or 0; nothing for a value of a kind that the key never takes.
std::optional<std::string> AsTaken(std::string_view key, const RemoteValue& value) {
    switch (value.kind) {
        case RemoteValue::Kind::Text: return value.text;
        case RemoteValue::Kind::Flag:
            if (R::IsFlag(key)) return value.text == "true" ? "1" : "0";
            return std::nullopt;
        case RemoteValue::Kind::Null: return std::nullopt;
    }
    return std::nullopt;
}

/// A whole number in digits where the key takes one and the source wrote it otherwise, as 1e3, 6E1,
/// 1.5e1 or 1000.0; nothing for a fraction, or for what would not fit the key in digits either.
std::optional<std::string> AsDigits(std::string_view key, const std::string& text) {
    const auto whole = ParseWholeNumber<std::int64_t>(text);
    if (!whole) return std::nullopt;
    std::string digits = fmt::to_string(*whole);
    if (R::Check(key, digits) != R::Fit::Fits) return std::nullopt;
    return digits;
}

}  // namespace

RSettings::Texts RSettings::Vetted(std::string_view source, const RemoteValues& values) {
    Texts taken;
    int unknown = 0;
    for (const auto& [key, value] : values) {
        std::optional<std::string> text = AsTaken(key, value);
        Fit fit = Check(key, text.value_or(""));
        if (fit == Fit::Fits && !text) fit = Fit::Unfit;
        if (fit == Fit::Unfit && text) {
            text = AsDigits(key, *text);
            if (text) fit = Fit::Fits;
        }
        if (fit == Fit::Fits) {
            taken.emplace(key, *text);
        } else if (fit == Fit::Unknown) {
            if (++unknown <= kUnknownKeysNamed) {
                Console::Refuse(
                    fmt::format("{}: {} is unknown. Ignoring it.", source, QuotedKey(key)));
            }
        } else {
            Console::Refuse(
                fmt::format("{}: {} is not a fitting {} for {}, which takes {}. Using the default.",
                            source, Quoted(value), KindOf(key), QuotedKey(key), Takes(key)));
        }
    }
    if (unknown > kUnknownKeysNamed) {
        Console::Refuse(fmt::format("{}: {} more keys are unknown. Ignoring them.", source,
                                    unknown - kUnknownKeysNamed));
    }
    // Values that fit alone, but not together, give way to the defaults of all their keys.
    for (const Clash& clash : Clashes(taken)) {
        Console::Refuse(fmt::format("{}: {}. Using the defaults of {}.", source, clash.why,
                                    fmt::join(clash.keys, ", ")));
        for (const std::string& key : clash.keys) taken.erase(key);
    }
    return taken;
}

}  // namespace vorl
