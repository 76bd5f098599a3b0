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
            glyphs.emplace(code, ToGlyph(*face->glyph));
        }
    }
}

}  // namespace vorl
