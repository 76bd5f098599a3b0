#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/resources/texture.h"

namespace vorl {

/// A text with its style commands taken out and kept by position.
///
///     ^cRGBA  ^CRRGGBBAA                   one colour
///     ^gRGBARGBA  ^GRRGGBBAARRGGBBAA       a top and a bottom colour
///     ^0 to ^9                             a column of the gradient texture
///     ^^                                   the character ^
class vexaColoredText {
public:
    struct Command {
        /// Of the first character that it applies to.
        std::size_t index = 0;
        /// A command with a column leaves the colours alone.
        std::optional<int> gradientColumn;
        Pixel top;
        Pixel bottom;
    };

    /// The "^C" command for a colour.
    static std::string ColorCommand(Pixel color);
    /// Turns <color=rgb(255;0;0)>, <color=hex(FF;00;00)> and <color=flt(1;0;0)> into commands, and
    /// </color> into that for `top`. A malformed colour gives nothing; no angle bracket is left.
    static std::string ExpandMarkup(std::string_view text, Color top);

    /// Of a command that is unknown or cut off, only the ^ is dropped.
    explicit vexaColoredText(std::string_view text = {});

    const std::u32string& text() const { return text_; }
    std::string ToString() const;
    /// In order of position.
    const std::vector<Command>& commands() const { return commands_; }

    /// Commands behind the change move with their characters.
    void Replace(std::size_t index, std::size_t count, std::u32string_view replacement);
    void Insert(std::size_t index, std::u32string_view more) { Replace(index, 0, more); }
    void Remove(std::size_t index, std::size_t count) { Replace(index, count, {}); }

private:
    /// Takes what follows a ^, and returns how many of its characters the command used.
    std::size_t ReadCommand(std::u32string_view rest);

    std::u32string text_;
    std::vector<Command> commands_;
};

}  // namespace vorl
