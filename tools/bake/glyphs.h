#pragma once

#include "bake/picture.h"
#include "engine/resources/glyph_outline.h"

namespace vorl {

/// Measures are in the glyph's own pixels, from the pen on the baseline.
struct GlyphArt {
    Picture picture;
    int left = 0;
    int bottom = 0;
    int advance = 0;
    int pixelsPerEm = 8;
    /// The same character drawn at other sizes, from the smallest up.
    std::vector<GlyphArt> designs;
    /// For sizes on screen that outgrow the designs, the outline face's own; one at most.
    std::vector<GlyphOutline> outlines;
};

using GlyphSet = std::map<char32_t, GlyphArt>;

/// Where the capitals of the drawn alphabets have their middle, in ems: other scripts' glyphs are
/// centred on it.
inline constexpr double kCapitalsMiddle = 0.4375;

/// The glyphs that .font files draw, and every accented letter that can be put together from them.
/// Those of `text` that belong to none of the drawn alphabets come from pixel fonts.
GlyphSet ReadFont(std::span<const Source> sources, std::u32string text);

}  // namespace vorl
