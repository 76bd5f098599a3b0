#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vorl {

/// What one key of the preferences holds. Integers are read in 64 bits, so that a value too large
/// for its key is seen as such rather than wrapped.
using PreferenceValue = std::variant<std::int64_t, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// A value as a whole number: an integer, a float without a fraction, or a text that reads as one.
std::optional<std::int64_t> AsInteger(const PreferenceValue& value);
/// A value as a finite number, whether it is stored as one or as a text that reads as one.
std::optional<float> AsNumber(const PreferenceValue& value);
/// A text as it is, and a number as the text that reads as it.
std::string AsText(const PreferenceValue& value);

/// What a game knows of its keys, for the check of its file at launch, which sees each key once.
struct PreferenceCheck {
    /// What takes the place of a value that the game cannot use; nothing for a value that is fine.
    std::function<std::optional<PreferenceValue>(const std::string& key, const PreferenceValue&)>
        value;
    /// The game's own spelling of one of its keys, however the file spells it; nothing for a key
    /// that the game does not know. Without it, every key is taken as it is spelled.
    std::function<std::optional<std::string>(const std::string& key)> key;
};

}  // namespace vorl
