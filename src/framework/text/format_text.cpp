/*
 * Fills numbered placeholders in a single pass from left to right, for any text or for that of a
 * localisation key. Each step takes a doubled brace, a closed placeholder or one character off the
 * front. What an argument holds goes straight to the result, so braces inside it are not read as
 * placeholders.
 */
#include "framework/text/format_text.h"

#include <charconv>
#include <optional>

#include "engine/resources/localisation.h"

namespace vorl {
namespace {

std::optional<std::size_t> WholeNumber(std::string_view digits) {
    // Eight bits limit the number to 255; a larger one, no digits or trailing characters give
    // nullopt.
    std::uint8_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const TextArgs& args) {
    const std::size_t colon = placeholder.find(':');
    const auto index = WholeNumber(placeholder.substr(0, colon));
    if (!index || *index >= args.size()) return std::nullopt;
    if (colon == std::string_view::npos) return args[*index].text;

    const std::string_view style = placeholder.substr(colon + 1);
    // D2 and 00 both ask for a width of 2, so 7 becomes 07, while a longer text is not cut. A D
    // without a valid number pads nothing.
    const std::size_t width =
        style.starts_with('D') ? WholeNumber(style.substr(1)).value_or(0) : style.size();
    return fmt::format("{:0>{}}", args[*index].text, width);
}

}  // namespace

std::string FormatText(std::string_view format, const TextArgs& args) {
    std::string result;
    while (!format.empty()) {
        std::string piece(1, format.front());
        std::size_t used = 1;
        // This is tested before placeholders, so {{0}} comes out as {0}.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            used = 2;
        } else if (const auto end = format.find('}');
                   piece == "{" && end != std::string_view::npos) {
            used = end + 1;
            piece =
                Fill(format.substr(1, end - 1), args).value_or(std::string(format.substr(0, used)));
        }
        result += piece;
        format.remove_prefix(used);
    }
    return result;
}

std::string LocalisedText(std::string_view key, const TextArgs& args) {
    const std::string text = Localisation::GetText(key);
    // Without arguments the text is not parsed, so doubled braces stay doubled.
    return args.empty() ? text : FormatText(text, args);
}

}  // namespace vorl
