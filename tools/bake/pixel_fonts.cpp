#include "bake/pixel_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <ft2build.h>
#include <iconv.h>
#include FT_FREETYPE_H

namespace vorl {
namespace {

constexpr int kSubpixels = 64;
/// Where the capitals of the drawn alphabets have their middle, in ems.
constexpr double kCapitalsMiddle = 0.4375;

/// One font drawn at several sizes, one file a size, from the smallest.
struct Family {
    const char* folder;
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

bool IsHangul(char32_t code) {
    return (code >= 0x1100 && code < 0x1200) || (code >= 0x3130 && code < 0x3190) ||
           (code >= 0xa960 && code < 0xa980) || (code >= 0xac00 && code < 0xd800);
}

/// The code of a character in Korean's national set, as its fonts for X number them; 0 if it has
/// none.
FT_ULong KoreanCode(char32_t code) {
    const std::unique_ptr<void, decltype(&iconv_close)> convert(iconv_open("EUC-KR", "UTF-32LE"),
                                                                iconv_close);
    std::array<char, 4> in{};
    std::memcpy(in.data(), &code, in.size());
    std::array<char, 4> out{};
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    if (iconv(convert.get(), &from, &left, &to, &room) == static_cast<std::size_t>(-1) ||
        to - out.data() != 2) {
        return 0;
    }
    const auto byte = [&](int i) { return static_cast<unsigned char>(out[i]) & 0x7fU; };
    return byte(0) << 8U | byte(1);
}

/// From this size up, level strokes two pixels high are no bolder than the alphabets' one of 8.
constexpr int kLeastForBoldLevelStrokes = 16;

/// Each stroke one pixel wider, as the alphabets' upright ones are, and from
/// `kLeastForBoldLevelStrokes` up one pixel higher downwards, wherever that closes no gap. Strokes
/// grow to the right, but within `room` columns, so that the gap to the next glyph stays open.
Picture Embolden(const Picture& thin, int pixelsPerEm, int room) {
    const auto inked = [&](int x, int y) {
        return x >= 0 && x < thin.width && y < thin.height && thin.at(x, y) == kWhitePixel;
    };
    const auto free = [&](int x, int y, int dx, int dy) {
        return !inked(x + dx, y + dy) && !inked(x + 2 * dx, y + 2 * dy);
    };
    Picture wide = Picture::Filled(std::clamp(room, thin.width, thin.width + 1), thin.height);
    wide.Stamp(thin, 0, 0);
    for (int y = 0; y < thin.height; ++y) {
        for (int x = 0; x < thin.width; ++x) {
            const int side = x + 1 < wide.width ? 1 : -1;
            if (inked(x, y) && x + side >= 0 && free(x, y, side, 0)) {
                wide.at(x + side, y) = kWhitePixel;
            }
        }
    }
    if (pixelsPerEm < kLeastForBoldLevelStrokes) return wide;

    Picture bold = Picture::Filled(wide.width, wide.height + 1);
    bold.Stamp(wide, 0, 0);
    const auto wideInked = [&](int x, int y) {
        return y < wide.height && wide.at(x, y) == kWhitePixel;
    };
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            if (wideInked(x, y) && !wideInked(x, y + 1) && !wideInked(x, y + 2)) {
                bold.at(x, y + 1) = kWhitePixel;
            }
        }
    }
    return bold;
}

class Face {
public:
    Face(FT_Library library, const Family& family, const char* file) : family_(family) {
        const std::string path = fmt::format("{}/{}", family.folder, file);
        if (FT_New_Face(library, path.c_str(), 0, &face_) != 0 || face_->num_fixed_sizes == 0 ||
            FT_Select_Size(face_, 0) != 0 ||
            (family.koreanCodes && FT_Set_Charmap(face_, face_->charmaps[0]) != 0)) {
            throw std::runtime_error(fmt::format("cannot read {}", path));
        }
        const FT_Size_Metrics& metrics = face_->size->metrics;
        pixelsPerEm_ = metrics.y_ppem;
        const double emMiddle =
            static_cast<double>(metrics.ascender + metrics.descender) / 2 / kSubpixels;
        raise_ = static_cast<int>(std::lround(kCapitalsMiddle * pixelsPerEm_ - emMiddle));
    }

    std::optional<GlyphArt> Draw(char32_t code) const {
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
                const unsigned char bits = bitmap.buffer[y * bitmap.pitch + x / 8];
                if ((bits >> (7 - x % 8) & 1U) != 0) picture.at(x, y) = kWhitePixel;
            }
        }
        // Its strokes are one pixel wide, where the alphabets' upright ones are two.
        const int height = picture.height;
        const int advance = static_cast<int>(slot.advance.x / kSubpixels);
        picture = Embolden(picture, pixelsPerEm_, advance - slot.bitmap_left - 1);
        // What grows downwards hangs below the baseline.
        const int bottom = slot.bitmap_top - height + raise_ - (picture.height - height);
        return GlyphArt{std::move(picture), slot.bitmap_left, bottom, advance, pixelsPerEm_};
    }

private:
    FT_Face face_ = nullptr;
    const Family& family_;
    int pixelsPerEm_ = 0;
    int raise_ = 0;
};

}  // namespace

void AddPixelFontGlyphs(GlyphSet& glyphs, std::u32string_view text) {
    if (text.empty()) return;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closing the library closes its faces too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library,
                                                                              FT_Done_FreeType);
    const auto open = [&](const Family& family) {
        std::vector<Face> faces;
        for (const char* file : family.files) faces.emplace_back(library, family, file);
        return faces;
    };
    const std::vector<Face> ideographs = open(kIdeographs);
    const std::vector<Face> hangul = open(kHangul);

    for (const char32_t code : text) {
        if (glyphs.contains(code)) continue;
        std::vector<GlyphArt> sizes;
        for (const Face& face : IsHangul(code) ? hangul : ideographs) {
            if (auto glyph = face.Draw(code)) sizes.push_back(std::move(*glyph));
        }
        if (sizes.empty()) {
            throw std::runtime_error(
                fmt::format("no font has U+{:04X}", static_cast<std::uint32_t>(code)));
        }
        GlyphArt& first = sizes.front();
        first.designs.assign(std::make_move_iterator(sizes.begin() + 1),
                             std::make_move_iterator(sizes.end()));
        glyphs.emplace(code, std::move(first));
    }
}

}  // namespace vorl
