#pragma once

#include <memory>

#include "bake/glyphs.h"

namespace vorl {

/// Whether the Korean pixel font draws it, rather than the one for Chinese and Japanese.
bool IsHangul(char32_t code);

/// One character as a pixel font draws it at one size, and the glyph that the bake makes of it.
struct PixelFontDesign {
    Picture drawn;
    GlyphArt glyph;
};

/// The pixel fonts for Chinese, Japanese and Korean, each at every size it was drawn at.
class PixelFonts {
public:
    /// Throws when a font cannot be read.
    PixelFonts();
    ~PixelFonts();
    PixelFonts(const PixelFonts&) = delete;
    PixelFonts& operator=(const PixelFonts&) = delete;

    /// From the smallest size up; empty for a character that none of them has.
    std::vector<PixelFontDesign> Draw(char32_t code) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

/// Adds, for each character of `text` that has no glyph yet, the pictures of the pixel fonts for
/// Chinese, Japanese and Korean, one for each size that the font was drawn at, from the smallest,
/// and its outline. Throws for a character that a pixel font or the outline font lacks.
void AddPixelFontGlyphs(GlyphSet& glyphs, std::u32string_view text);

}  // namespace vorl
