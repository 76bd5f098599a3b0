#pragma once

#include <unordered_map>

#include "engine/resources/sprite.h"

namespace vorl {

/// Measures are in ems: multiply by the font size.
struct Glyph {
    /// From the pen on the baseline; empty for a blank.
    Rect bounds;
    Rect uv;
    float advance = 0;
};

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
