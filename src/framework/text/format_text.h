#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace vorl {

/// A number or a text that fills a placeholder.
struct TextArg {
    template <class Number>
    requires std::is_arithmetic_v<Number> TextArg(Number number) : text(fmt::to_string(number)) {}
    TextArg(std::string value) : text(std::move(value)) {}
    TextArg(const char* value) : text(value) {}

    std::string text;
};

using TextArgs = std::vector<TextArg>;

/// Fills "{0}", "{1}" and so on; "{0:D2}" and "{0:00}" pad with zeros, "{{" and "}}" are braces.
/// A placeholder beyond the arguments stays as it is written.
std::string FormatText(std::string_view format, const TextArgs& args);

/// The text of a key in the current language, filled with the arguments.
std::string LocalisedText(std::string_view key, const TextArgs& args = {});

}  // namespace vorl
