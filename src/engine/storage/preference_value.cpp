/*
 * Converts a stored value to the kind the caller asks for, giving nothing where it does not fit.
 * AsInteger and AsNumber share Real, which brings every alternative to a double. AsText has no
 * such failure.
 */
#include "engine/storage/preference_value.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

namespace vorl {
namespace {

/// 2^63, the first double beyond every int64.
constexpr double kBeyondIntegers = 9223372036854775808.0;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12abc" succeeds with `ptr` short
    // of the end; that comparison refuses it.
    if (result.ec != std::errc() || result.ptr != end || text.empty()) return std::nullopt;
    return number;
}

std::optional<std::int64_t> Whole(double number) {
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    // Casting a double outside the range is undefined. -2^63 is an int64 and passes; 2^63 is not.
    if (number < -kBeyondIntegers || number >= kBeyondIntegers) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<double> Real(const PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<float>(&value)) return *real;
    const auto& text = std::get<std::string>(value);
    // "inf" and "nan" parse without error, hence the second test.
    if (const auto parsed = Parse<double>(text); parsed && std::isfinite(*parsed)) return parsed;
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> AsInteger(const PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Tried before Real, since a double would round "9007199254740993" to ...992. "1e3" fails
        // here and becomes 1000 below.
        if (const auto parsed = Parse<std::int64_t>(*text)) return parsed;
    }
    const auto real = Real(value);
    return real ? Whole(*real) : std::nullopt;
}

std::optional<float> AsNumber(const PreferenceValue& value) {
    const auto real = Real(value);
    // "1e39" is finite as a double but not as a float.
    if (!real || !std::isfinite(static_cast<float>(*real))) return std::nullopt;
    return static_cast<float>(*real);
}

std::string AsText(const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    return fmt::format("{}", std::get<float>(value));
}

}  // namespace vorl
