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

/// Says what a game cannot use of what a key holds: nothing for a value that is fine, otherwise the
/// value that takes its place. It sees each key of the file once, at launch.
using PreferenceCheck =
    std::function<std::optional<PreferenceValue>(const std::string& key, const PreferenceValue&)>;

}  // namespace vorl
