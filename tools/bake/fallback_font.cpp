#include "bake/fallback_font.h"

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vorl {
namespace {

constexpr int kPixelsPerEm = 16;
constexpr int kSubpixels = 64;
constexpr int kHalfCovered = 128;
/// Centres the ideographs on the capitals.
constexpr int kRaise = 1;
/// How solid the half pixel below a stroke is. Any more would close the gaps of dense ideographs.
constexpr Pixel kFringe{255, 255, 255, 112};

/// The same glyph in half pixels, with each stroke half a pixel thicker. It stands better beside
/// the bold alphabets, and no stroke vanishes where a glyph gets fewer than 16 screen pixels.
GlyphArt Embolden(const GlyphArt& thin) {
    const Picture& source = thin.picture;
    const Picture nib = Picture::Filled(3, 2, kWhitePixel);
    const Picture fringe = Picture::Filled(3, 1, kFringe);
    Picture bold = Picture::Filled(2 * source.width + 1, 2 * source.height + 1);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.at(x, y) != kWhitePixel) continue;
            bold.Stamp(nib, 2 * x, 2 * y);
            bold.Stamp(fringe, 2 * x, 2 * y + 2);
        }
    }
    return {std::move(bold), 2 * thin.left, 2 * thin.bottom - 1, 2 * thin.advance,
            2 * thin.pixelsPerEm};
}

GlyphArt ToGlyph(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    Picture picture =
        Picture::Filled(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (bitmap.buffer[y * bitmap.pitch + x] >= kHalfCovered) picture.at(x, y) = kWhitePixel;
        }
    }
    const int bottom = slot.bitmap_top - picture.height + kRaise;
    return {std::move(picture), slot.bitmap_left, bottom,
            static_cast<int>(slot.advance.x / kSubpixels), kPixelsPerEm};
}

}  // namespace

void AddFallbackGlyphs(GlyphSet& glyphs, std::u32string_view text) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closing the library closes its face too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library,
                                                                              FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, VORL_FALLBACK_FONT, 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm) != 0) {
        throw std::runtime_error("cannot read " VORL_FALLBACK_FONT);
    }

    for (const char32_t code : text) {
        const FT_UInt index = glyphs.contains(code) ? 0 : FT_Get_Char_Index(face, code);
        if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
            glyphs.emplace(code, Embolden(ToGlyph(*face->glyph)));
        }
    }
}

}  // namespace vorl
