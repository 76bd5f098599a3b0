#pragma once

#include "bake/glyphs.h"

namespace vorl {

/// Adds Unifont's glyph for each character of `text` that has none yet. They have twice the
/// detail of the drawn ones, at the same size.
void AddFallbackGlyphs(GlyphSet& glyphs, std::u32string_view text);

}  // namespace vorl
