/*
 * Makes glyphs from bitmap fonts for the characters that a glyph set still lacks. PixelFonts opens
 * the files of two families, one Face for each size, and a Face renders a character, widens its
 * strokes and places it against the baseline. AddPixelFontGlyphs makes the first design the glyph
 * itself, hangs the larger ones and the outline from OutlineFont on it, and then adds the Japanese
 * forms in a second pass that builds on the first.
 */
#include "bake/pixel_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <ft2build.h>
#include <iconv.h>
#include FT_FREETYPE_H

#include "bake/outline_font.h"
#include "bake/widen.h"
#include "engine/resources/font.h"

namespace vorl {
namespace {

// FreeType gives metrics and advances in 64ths of a pixel.
constexpr int kSubpixels = 64;

/// One font drawn at several sizes, one file a size, from the smallest.
struct Family {
    const char* folder;
    // The order matters: PixelFonts::Draw keeps it, and AddPixelFontGlyphs takes the first design
    // as the main glyph.
    std::vector<const char*> files;
    /// Its character codes are those of Korean's national set, not Unicode's.
    bool koreanCodes;
};

const Family kIdeographs{VORL_IDEOGRAPH_FONTS,
                         {"wenquanyi_9pt.pcf", "wenquanyi_10pt.pcf", "wenquanyi_13px.pcf",
                          "wenquanyi_11pt.pcf", "wenquanyi_12pt.pcf"},
                         false};
const Family kHangul{VORL_HANGUL_FONTS,
                     {"gulim10.pcf.gz", "gulim12.pcf.gz", "gulim14.pcf.gz", "gulim16.pcf.gz",
                      "gulim18.pcf.gz", "gulim20.pcf.gz", "gulim24.pcf.gz"},
                     true};

/// The code of a character in Korean's national set, as its fonts for X number them; 0 if it has
/// none.
FT_ULong KoreanCode(char32_t code) {
    const std::unique_ptr<void, decltype(&iconv_close)> convert(iconv_open("EUC-KR", "UTF-32LE"),
                                                                iconv_close);
    // The bytes are copied as they lie in memory, which is UTF-32LE on a little-endian machine.
    std::array<char, 4> in{};
    std::memcpy(in.data(), &code, in.size());
    std::array<char, 4> out{};
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    // Plain ASCII converts to a single byte and so counts as having no code here, like a character
    // that cannot be converted.
    if (iconv(convert.get(), &from, &left, &to, &room) == static_cast<std::size_t>(-1) ||
        to - out.data() != 2) {
        return 0;
    }
    // EUC-KR sets the top bit of both bytes and the national set does not, so it is cleared:
    // U+AC00 becomes B0 A1 and then 0x3021.
    const auto byte = [&](int i) { return static_cast<unsigned char>(out[i]) & 0x7fU; };
    return byte(0) << 8U | byte(1);
}

// One font file at its one size. It does not own face_, which the library closes, so a growing
// vector may copy it without closing anything twice.
class Face {
public:
    Face(FT_Library library, const Family& family, const char* file) : family_(family) {
        const std::string path = fmt::format("{}/{}", family.folder, file);
        // A bitmap font can be drawn only at a size it holds, so the first is selected. FreeType
        // picks a Unicode character map by itself; the national codes need theirs chosen by hand.
        if (FT_New_Face(library, path.c_str(), 0, &face_) != 0 || face_->num_fixed_sizes == 0 ||
            FT_Select_Size(face_, 0) != 0 ||
            (family.koreanCodes && FT_Set_Charmap(face_, face_->charmaps[0]) != 0)) {
            throw std::runtime_error(fmt::format("cannot read {}", path));
        }
        const FT_Size_Metrics& metrics = face_->size->metrics;
        pixelsPerEm_ = metrics.y_ppem;
        // With an ascender of 14 pixels, a descender of -2 and 16 pixels to the em, the middle is
        // at 6 and the capitals' at 0.4375 * 16 = 7, so glyphs go up by 1. Rounding keeps them on
        // whole pixels.
        const double emMiddle =
            static_cast<double>(metrics.ascender + metrics.descender) / 2 / kSubpixels;
        raise_ = static_cast<int>(std::lround(kCapitalsMiddle * pixelsPerEm_ - emMiddle));
    }

    std::optional<PixelFontDesign> Draw(char32_t code) const {
        const FT_UInt index =
            FT_Get_Char_Index(face_, family_.koreanCodes ? KoreanCode(code) : code);
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME) != 0) {
            return std::nullopt;
        }
        const FT_GlyphSlotRec& slot = *face_->glyph;
        const FT_Bitmap& bitmap = slot.bitmap;
        Picture picture =
            Picture::Filled(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Eight pixels share a byte, the leftmost in the highest bit, and pitch is the
                // distance between rows in bytes. Column 10 is in byte 1, shifted right by 7 - 2 =
                // 5.
                const unsigned char bits = bitmap.buffer[y * bitmap.pitch + x / 8];
                if ((bits >> (7 - x % 8) & 1U) != 0) picture.at(x, y) = kWhitePixel;
            }
        }
        // Its strokes are one pixel wide, where the alphabets' upright ones are two.
        const int advance = static_cast<int>(slot.advance.x / kSubpixels);
        // The last argument is measured from the glyph's left edge: with an advance of 16 and a
        // left of 1 it is 14, one column short of the next pen position. The narrow picture is
        // left alone, as it is returned too.
        Picture wide = Widen(picture, pixelsPerEm_, advance - slot.bitmap_left - 1);
        // What grows downwards hangs below the baseline.
        const int bottom = slot.bitmap_top - wide.height + raise_;
        // The bottom is counted up from the baseline: a top of 12, a widened height of 14 and a
        // raise of 1 give -1, one pixel below it.
        return PixelFontDesign{std::move(picture), GlyphArt{std::move(wide), slot.bitmap_left,
                                                            bottom, advance, pixelsPerEm_}};
    }

private:
    FT_Face face_ = nullptr;
    // Refers to one of the constants above, which outlast every Face.
    const Family& family_;
    int pixelsPerEm_ = 0;
    int raise_ = 0;
};

}  // namespace

// The blocks of single letters, then the syllables with the letters that follow them, up to where
// the surrogates start. OutlineFont::Draw asks this too, so a character's pixels and its outline
// come from matching scripts.
bool IsHangul(char32_t code) {
    return (code >= 0x1100 && code < 0x1200) || (code >= 0x3130 && code < 0x3190) ||
           (code >= 0xa960 && code < 0xa980) || (code >= 0xac00 && code < 0xd800);
}

struct PixelFonts::Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::vector<Face> ideographs;
    std::vector<Face> hangul;
};

PixelFonts::PixelFonts() : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closing the library closes its faces too.
    faces_->library.reset(library);
    for (const char* file : kIdeographs.files)
        faces_->ideographs.emplace_back(library, kIdeographs, file);
    for (const char* file : kHangul.files) faces_->hangul.emplace_back(library, kHangul, file);
}

PixelFonts::~PixelFonts() = default;

std::vector<PixelFontDesign> PixelFonts::Draw(char32_t code) const {
    std::vector<PixelFontDesign> designs;
    // A size that lacks the character is left out, so there can be fewer designs than files and
    // the first need not come from the smallest file.
    for (const Face& face : IsHangul(code) ? faces_->hangul : faces_->ideographs) {
        if (auto design = face.Draw(code)) designs.push_back(std::move(*design));
    }
    return designs;
}

void AddPixelFontGlyphs(GlyphSet& glyphs, std::u32string_view text) {
    // Returns before any font file is opened, so a run without text does not need them.
    if (text.empty()) return;
    const PixelFonts fonts;
    const OutlineFont outlines;
    for (const char32_t code : text) {
        // Skips the glyphs already drawn as well as repeats within the text.
        if (glyphs.contains(code)) continue;
        std::vector<PixelFontDesign> designs = fonts.Draw(code);
        if (designs.empty()) {
            throw std::runtime_error(
                fmt::format("no font has U+{:04X}", static_cast<std::uint32_t>(code)));
        }
        GlyphArt first = std::move(designs.front().glyph);
        for (auto design = designs.begin() + 1; design != designs.end(); ++design) {
            first.designs.push_back(std::move(design->glyph));
        }
        std::optional<GlyphOutline> outline = outlines.Draw(code);
        if (!outline) {
            throw std::runtime_error(
                fmt::format("the outline font lacks U+{:04X}", static_cast<std::uint32_t>(code)));
        }
        first.outlines = {std::move(*outline)};
        glyphs.emplace(code, std::move(first));
    }
    // Japanese punctuation: the pixel fonts already draw it at the bottom left of its cell.
    for (const char32_t code : text) {
        // Runs only once the first pass is over, when each character of the text has a glyph to
        // copy. JapaneseForm gives back the code itself where there is no separate form.
        const char32_t form = JapaneseForm(code);
        if (form == code || glyphs.contains(form)) continue;
        GlyphArt japanese = glyphs.at(code);
        // A form that the Japanese face lacks keeps the copied outline. The fallback is evaluated
        // either way, so the copied glyph must have an outline.
        japanese.outlines = {outlines.Draw(code, true).value_or(japanese.outlines.front())};
        glyphs.emplace(form, std::move(japanese));
    }
}

}  // namespace vorl
