/*
 * Builds the glyph set from font sources. ReadFile takes drawn blocks, aliases and the characters
 * wanted as fallback; AddAccentedLetters then puts letters and marks together, and
 * AddPixelFontGlyphs gets what is left of the text. The order matters: drawn glyphs go in first,
 * and a combined one never replaces them.
 */
#include "bake/glyphs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>
#include <utf8proc.h>

#include "bake/pixel_fonts.h"
#include "engine/core/utf8.h"

namespace vorl {
namespace {

constexpr int kLetterGap = 1;
constexpr int kCapitalHeight = 7;
/// Latin, Greek and Cyrillic lie below this, and are all drawn here.
constexpr char32_t kAlphabetsEnd = 0x530;
constexpr char32_t kDotlessI = 0x131;

/// A character stands for itself; "U+0301" is for those that cannot.
char32_t ToCode(const SourceLine& line, std::string_view word) {
    if (const std::u32string codes = DecodeUtf8(word); codes.size() == 1) return codes[0];
    std::uint32_t code = 0;
    const char* end = word.data() + word.size();
    // The digits after the prefix are hexadecimal and must be used up whole.
    if (!word.starts_with("U+") || std::from_chars(word.data() + 2, end, code, 16).ptr != end) {
        line.Fail(fmt::format("'{}' is not one character", word));
    }
    return code;
}

void Define(GlyphSet& glyphs, const SourceLine& line, std::string_view word, GlyphArt glyph) {
    if (!glyphs.emplace(ToCode(line, word), std::move(glyph)).second) {
        line.Fail(fmt::format("'{}' is defined twice", word));
    }
}

/// `header` reads "glyphs BOTTOM A B C".
void AddGlyphs(GlyphSet& glyphs, const SourceLine& header, std::vector<Picture> pictures) {
    if (header.words.size() != pictures.size() + 2) {
        header.Fail(fmt::format("expected a height and {} characters", pictures.size()));
    }
    const int bottom = header.ToInteger(header.words[1], -kCapitalHeight, kCapitalHeight);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The advance is taken before an empty picture is dropped, so a blank 3 wide still moves
        // the pen by 4.
        const int advance = pictures[i].width + kLetterGap;
        if (std::ranges::count(pictures[i].pixels, Pixel{}) == std::ssize(pictures[i].pixels)) {
            pictures[i] = {};
        }
        Define(glyphs, header, header.words[i + 2], {std::move(pictures[i]), 0, bottom, advance});
    }
}

// An alias gets a copy of a glyph that must already be there, from this source or an earlier one.
void AddAliases(GlyphSet& glyphs, const SourceLine& line) {
    for (const std::string& word : line.arguments()) {
        const Option alias(word);
        const auto model = glyphs.find(ToCode(line, alias.value));
        if (model == glyphs.end()) line.Fail(fmt::format("'{}' is not drawn yet", alias.value));
        Define(glyphs, line, alias.key, model->second);
    }
}

void ReadFile(const Source& source, GlyphSet& glyphs, std::u32string& text) {
    GridReader grid;
    SourceLine header;
    for (const SourceLine& line : source.Lines()) {
        // A header that is not blank means a block is open: each line is a pixel row until a blank
        // one closes it, even if it starts with a keyword.
        if (!header.blank()) {
            if (line.blank()) {
                AddGlyphs(glyphs, std::exchange(header, {}), grid.Take());
            } else {
                grid.AddRow(line);
            }
        } else if (line.blank()) {
            continue;
        } else if (line.words[0] == "glyphs") {
            header = line;
        } else if (line.words[0] == "alias") {
            AddAliases(glyphs, line);
        } else if (line.words[0] == "fallback") {
            for (const std::string& word : line.arguments()) text += DecodeUtf8(word);
        } else {
            line.Fail("expected 'glyphs', 'alias' or 'fallback'");
        }
    }
}

/// Lines are set close, so a capital gives up one of its repeated rows to make room for an accent.
Picture Shorten(Picture picture) {
    if (picture.height < kCapitalHeight) return picture;
    const int width = picture.width;
    // Looks from the bottom for a row equal to the one above it; the top row has none above and
    // ends the search. Erasing spoils the iterator, so the loop must stop there. Without a
    // repeated row the letter keeps its height.
    for (auto row = picture.pixels.end() - width; row != picture.pixels.begin(); row -= width) {
        if (!std::equal(row, row + width, row - width)) continue;
        picture.pixels.erase(row, row + width);
        --picture.height;
        break;
    }
    return picture;
}

/// A mark that is drawn below the baseline hangs from the letter; any other floats above it.
GlyphArt Combine(const GlyphArt& base, const GlyphArt& mark) {
    const bool hangs = mark.bottom < 0;
    const Picture letter = hangs ? base.picture : Shorten(base.picture);
    const Picture& upper = hangs ? letter : mark.picture;
    const Picture& lower = hangs ? mark.picture : letter;
    // A floating mark leaves one clear row: a mark 2 high over a capital cut to 6 puts the letter
    // at row 3 and makes 9 rows. A hanging mark touches the letter and lowers the bottom by its
    // own height.
    const int lowerTop = upper.height + (hangs ? 0 : 1);
    const int width = std::max(upper.width, lower.width);

    GlyphArt glyph{Picture::Filled(width, lowerTop + lower.height), 0,
                   base.bottom - (hangs ? lower.height : 0), width + kLetterGap};
    glyph.picture.Stamp(upper, (width - upper.width) / 2, 0);
    glyph.picture.Stamp(lower, (width - lower.width) / 2, lowerTop);
    return glyph;
}

void AddAccentedLetters(GlyphSet& glyphs) {
    for (char32_t code = 0; code < kAlphabetsEnd; ++code) {
        std::array<utf8proc_int32_t, 2> parts{};
        const auto count =
            utf8proc_decompose_char(static_cast<utf8proc_int32_t>(code), parts.data(), parts.size(),
                                    UTF8PROC_DECOMPOSE, nullptr);
        // Only a letter with one mark is combined, as U+00E9 is e and U+0301. One with two marks
        // decomposes into three parts and is skipped.
        if (count != std::ssize(parts)) continue;
        // The mark takes the place of the dot.
        const auto base = glyphs.find(parts[0] == 'i' ? kDotlessI : parts[0]);
        const auto mark = glyphs.find(parts[1]);
        if (base == glyphs.end() || mark == glyphs.end()) continue;
        glyphs.emplace(code, Combine(base->second, mark->second));
    }
}

}  // namespace

GlyphSet ReadFont(std::span<const Source> sources, std::u32string text) {
    GlyphSet glyphs;
    for (const Source& source : sources) ReadFile(source, glyphs, text);
    AddAccentedLetters(glyphs);

    // Codes below 0x530 come only from the sources, even when the text asks for one that is not
    // drawn.
    std::erase_if(text, [](char32_t code) { return code < kAlphabetsEnd; });
    AddPixelFontGlyphs(glyphs, text);
    return glyphs;
}

}  // namespace vorl
