/*
 * Separates styled text into plain UTF-32 characters and a list of commands that point into them
 * by index. The constructor hands whatever follows a ^ to ReadCommand, which appends to one of the
 * two and reports how far to skip. ExpandMarkup is a separate, earlier step: it turns tags into a
 * string with ^C commands, which take effect once that string goes through the constructor.
 */
#include "framework/toolkit/colored_text.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "framework/core/string_ext.h"
#include "framework/toolkit/base_mesh.h"

namespace vorl {
namespace {

constexpr std::string_view kColorOpening = "color=";
constexpr std::string_view kColorClosing = "/color";
constexpr std::size_t kChannels = 4;
/// Turns one hexadecimal digit into the byte that repeats it.
constexpr int kDigitToByte = 0x11;

// The whole string must be one number up to FF: an empty one, a stray character or an overflow
// such as 100 gives nothing.
std::optional<std::uint8_t> ParseHex(std::string_view digits) {
    std::uint8_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, 16);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// From the start of the text, with one or two digits a channel.
std::optional<Pixel> ParseHexColor(std::u32string_view text, std::size_t digits) {
    if (text.size() < kChannels * digits) return std::nullopt;
    std::array<std::uint8_t, kChannels> channels{};
    for (std::size_t i = 0; i < kChannels; ++i) {
        const auto value = ParseHex(EncodeUtf8(text.substr(i * digits, digits)));
        if (!value) return std::nullopt;
        // A single A is 10, and 10 * 0x11 is 170, or AA, so F still reaches the full 255.
        channels.at(i) = digits == 1 ? *value * kDigitToByte : *value;
    }
    return Pixel{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<std::uint8_t> ParseComponent(std::string_view kind, std::string_view text) {
    if (kind == "hex") return ParseHex(text);
    const auto number = ParseNumber<float>(text);
    // NaN would pass through the clamp below, and casting it to a byte is undefined.
    if (!number || std::isnan(*number) || (kind != "rgb" && kind != "flt")) return std::nullopt;
    return static_cast<std::uint8_t>(
        std::clamp(kind == "flt" ? *number * 255 : *number, 0.0f, 255.0f));
}

/// From such as "rgb(255;0;0)".
std::optional<Pixel> ParseColorText(std::string_view written) {
    const std::size_t open = written.find('(');
    if (open == std::string_view::npos || !written.ends_with(')')) return std::nullopt;
    const auto parts = Split(
        StringExtension::RemoveCharsWhiteSpace(written.substr(open + 1, written.size() - open - 2)),
        ';');
    if (parts.size() != 3) return std::nullopt;

    const auto component = [&](int i) { return ParseComponent(written.substr(0, open), parts[i]); };
    if (!component(0) || !component(1) || !component(2)) return std::nullopt;
    return Pixel{*component(0), *component(1), *component(2), 255};
}

}  // namespace

std::string vexaColoredText::ColorCommand(Pixel color) {
    return fmt::format("^C{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

std::string vexaColoredText::ExpandMarkup(std::string_view text, Color top) {
    std::string expanded;
    // With one separator for both brackets, a tag becomes a piece like the text around it. An
    // unknown tag loses its brackets and stays as text.
    for (const std::string& piece : Split(ReplaceAll(text, ">", "<"), '<')) {
        if (piece == kColorClosing) {
            // Tags do not nest: closing one returns to `top`, made opaque, and not to an enclosing
            // colour.
            expanded += ColorCommand(ToColor32(top.WithAlpha(1)));
        } else if (!piece.starts_with(kColorOpening)) {
            expanded += piece;
        } else if (const auto color = ParseColorText(piece.substr(kColorOpening.size()))) {
            expanded += ColorCommand(*color);
        }
    }
    return expanded;
}

vexaColoredText::vexaColoredText(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '^') {
            // The loop's own increment passes the ^, so a result of 0 leaves the next character to
            // be read as text.
            i += ReadCommand(std::u32string_view(source).substr(i + 1));
        } else {
            text_ += source[i];
        }
    }
}

std::size_t vexaColoredText::ReadCommand(std::u32string_view rest) {
    const char32_t kind = rest.empty() ? 0 : rest.front();
    if (kind == '^') {
        text_ += kind;
        return 1;
    }
    if (kind >= '0' && kind <= '9') {
        commands_.push_back({text_.size(), static_cast<int>(kind - '0')});
        return 1;
    }
    const bool two = kind == 'g' || kind == 'G';
    if (!two && kind != 'c' && kind != 'C') return 0;

    const std::size_t digits = kind == 'C' || kind == 'G' ? 2 : 1;
    const std::size_t length = kChannels * digits;
    const auto top = ParseHexColor(rest.substr(1), digits);
    // The second colour is read only after the first has parsed, which proves that `rest` is long
    // enough for this substr. A failed `top` carries over into `bottom`, so one check covers both.
    const auto bottom = top && two ? ParseHexColor(rest.substr(1 + length), digits) : top;
    if (!bottom) return 0;
    commands_.push_back({text_.size(), std::nullopt, *top, *bottom});
    return 1 + (two ? 2 * length : length);
}

std::string vexaColoredText::ToString() const {
    return EncodeUtf8(text_);
}

void vexaColoredText::Replace(std::size_t index, std::size_t count,
                              std::u32string_view replacement) {
    // A count past the end is cut to what is left. The inner min keeps the subtraction from
    // wrapping when `index` is too large; the replace then throws before a command has moved.
    count = std::min(count, text_.size() - std::min(index, text_.size()));
    text_.replace(index, count, replacement);
    for (Command& command : commands_) {
        // Replacing 2 characters at 3 with 5 moves a command from 6 to 9. One at 4, inside the
        // removed range, stays at 4, but falls back to 3 if the replacement is empty. Text
        // inserted right at a command goes before it and keeps the earlier style.
        if (command.index >= index + count) {
            command.index = command.index - count + replacement.size();
        } else {
            command.index = std::min(command.index, index + replacement.size());
        }
    }
}

}  // namespace vorl
