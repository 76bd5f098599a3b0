#pragma once

#include "bake/glyphs.h"

namespace vorl {

/// Adds, for each character of `text` that has no glyph yet, the pictures of the pixel fonts for
/// Chinese, Japanese and Korean: one for each size that the font was drawn at, from the smallest.
/// Throws for a character that none of them has.
void AddPixelFontGlyphs(GlyphSet& glyphs, std::u32string_view text);

}  // namespace vorl
