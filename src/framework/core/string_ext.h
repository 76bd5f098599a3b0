#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vorl {

/// Forgiving readers: they pick the digits out of whatever surrounds them. A minus sign counts only
/// before the first digit, a text without digits reads as 0, and overflow wraps around.
class StringExt {
public:
    static int ToInt(std::string_view value) { return static_cast<int>(ToLong(value)); }
    static std::int64_t ToLong(std::string_view value);
    static std::uint8_t ToByte(std::string_view value) {
        return static_cast<std::uint8_t>(ToLong(value));
    }
    /// The first "." or "," is the decimal separator.
    static float ToFloat(std::string_view value);
    /// From "x,y"; what is missing is 0.
    static Vec2 ToVector2(std::string_view value);

    /// As 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
    /// The signature on the text's "timestamp" line, if it is the digest of the other lines between
    /// two copies of `fixedText`, the setting that marks texts as ours. "#" starts a comment line.
    static std::optional<std::string> VerifySignature(std::string_view text,
                                                      std::string_view fixedText);
};

class StringExtension {
public:
    static constexpr char ASCII_NL = '\n';
    static constexpr char ASCII_WS = ' ';

    /// Cuts every run of four or more digits short: 1500 is "1.5k", 123456789 is "123M".
    static std::string GetShortNumberForm(std::string_view s);

    static std::string RemoveChars(std::string_view s, char removeChar);
    static std::string RemoveCharsNewline(std::string_view s) { return RemoveChars(s, ASCII_NL); }
    static std::string RemoveCharsWhiteSpace(std::string_view s) {
        return RemoveChars(s, ASCII_WS);
    }
    /// Line feeds stay.
    static std::string RemoveCharsControl(std::string_view s);
};

/// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// From left to right; what has been put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The strict reader: nothing unless the whole text is one number of that type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

/// A whole number as JSON may write it: 1000, 1e3, 1.5e1 and 1000.0 are each 1000 or 15. Nothing
/// for a fraction, or for a number beyond the type.
template <std::integral Whole>
std::optional<Whole> ParseWholeNumber(std::string_view text) {
    if (const auto exact = ParseNumber<Whole>(text)) return exact;
    const auto number = ParseNumber<double>(text);
    // A double holds the lowest of the type, and the power of two just past its highest, exactly.
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    constexpr double beyond = static_cast<double>(std::numeric_limits<Whole>::max()) + 1.0;
    if (!number || std::trunc(*number) != *number || *number < lowest || *number >= beyond) {
        return std::nullopt;
    }
    return static_cast<Whole>(*number);
}

}  // namespace vorl
