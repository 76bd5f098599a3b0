#pragma once

#include <unordered_map>
#include <vector>

#include "engine/resources/glyph_outline.h"
#include "engine/resources/sprite.h"

namespace vorl {

/// The alphabets' glyphs are drawn this many texels to the em.
inline constexpr float kLetterTexelsPerEm = 8;

/// Measures are in ems: multiply by the font size.
struct Glyph {
    /// A glyph as it is drawn at one size on screen: each of its texels takes `scale` pixels.
    struct Drawn {
        const Glyph* design = nullptr;
        int scale = 1;
        /// The drawn em over the label's em.
        float ratio = 1;
    };

    /// From the pen on the baseline; empty for a blank.
    Rect bounds;
    Rect uv;
    float advance = 0;
    /// Texels to the em of its picture.
    float texelsPerEm = kLetterTexelsPerEm;
    /// The same character drawn for other sizes on screen, each on its own pixel grid.
    std::vector<Glyph> designs;
    /// For sizes on screen that outgrow its designs, the outline face's own; none for the drawn
    /// alphabets. Empty until `Resources::FillOutlines`, which drawing them calls.
    std::vector<GlyphOutline> outlines;
    /// An ideograph, whose strokes stand too close for its pixel designs' upright strokes to be
    /// widened.
    bool dense = false;

    /// The design, and the whole number of screen pixels to its texel, whose em comes nearest to
    /// `pixelsPerEm`, or to the em that the letters take where they outgrow it. Whole pixels keep
    /// every stroke as wide as its design says.
    Drawn DrawnAt(float pixelsPerEm) const;
};

/// The Japanese form of a full stop or a comma, which stands at the bottom left of its cell where
/// Chinese has it in the middle: a Japanese label draws the glyph of this private code in place of
/// the character. Any other character is its own form.
constexpr char32_t JapaneseForm(char32_t code) {
    constexpr char32_t kComma = 0x3001;
    constexpr char32_t kFullStop = 0x3002;
    constexpr char32_t kPrivateForms = 0xe000;
    return code == kComma || code == kFullStop ? kPrivateForms + (code - kComma) : code;
}

/// Measures are in ems: multiply by the font size.
struct Font {
    const Texture* texture = nullptr;
    float lineHeight = 1.6f;
    /// Lines are centred on their capitals.
    float capHeight = 0.875f;
    std::unordered_map<char32_t, Glyph> glyphs;

    /// A missing glyph is reported as a fault and drawn as a question mark.
    const Glyph& GetGlyph(char32_t code) const;
};

}  // namespace vorl
