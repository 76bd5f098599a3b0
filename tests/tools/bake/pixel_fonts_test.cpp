// Widening the strokes of the pixel fonts must keep every character readable: over all of Korean's
// national set of Hangul syllables and every character of the game's texts, at each size.

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include "bake/pixel_fonts.h"
#include "bake/text_table.h"
#include "engine/core/utf8.h"
#include "engine/resources/stroke_widening.h"

namespace vorl {
namespace {

/// Korean's national set lays out its Hangul syllables in these rows and columns of two bytes.
constexpr int kFirstHangulRow = 0xb0;
constexpr int kLastHangulRow = 0xc8;
constexpr int kFirstColumn = 0xa1;
constexpr int kLastColumn = 0xfe;
/// Below this, texts are drawn by the game's own font.
constexpr char32_t kFirstPixelFontCode = 0x1100;

std::u32string NationalHangul() {
    const std::unique_ptr<void, decltype(&iconv_close)> convert(iconv_open("UTF-32LE", "EUC-KR"),
                                                                iconv_close);
    std::u32string codes;
    for (int row = kFirstHangulRow; row <= kLastHangulRow; ++row) {
        for (int column = kFirstColumn; column <= kLastColumn; ++column) {
            std::array<char, 2> in{static_cast<char>(row), static_cast<char>(column)};
            char32_t code = 0;
            char* from = in.data();
            auto* to = reinterpret_cast<char*>(&code);
            std::size_t left = in.size();
            std::size_t room = sizeof code;
            if (iconv(convert.get(), &from, &left, &to, &room) != static_cast<std::size_t>(-1)) {
                codes += code;
            }
        }
    }
    return codes;
}

std::u32string TableCharacters() {
    std::u32string codes;
    for (const auto& entry : std::filesystem::directory_iterator("assets/text")) {
        for (const auto& [key, text] : ReadTextTable(Source::Read(entry.path().string()))) {
            for (const char32_t code : DecodeUtf8(text)) {
                if (code >= kFirstPixelFontCode && codes.find(code) == codes.npos) codes += code;
            }
        }
    }
    return codes;
}

/// A picture with a clear frame around it, wide enough for what widening adds.
class Ink {
public:
    static constexpr int kFrame = 2;

    Ink(const Picture& picture, int width, int height)
        : width_(width + 2 * kFrame), height_(height + 2 * kFrame), inked_(width_ * height_) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                inked_[(y + kFrame) * width_ + x + kFrame] = picture.at(x, y) == kWhitePixel;
            }
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool operator()(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && inked_[y * width_ + x];
    }
    /// How many steps of (dx, dy) from an inked pixel stay on ink.
    int Reach(int x, int y, int dx, int dy) const {
        int steps = 0;
        while ((*this)(x + (steps + 1) * dx, y + (steps + 1) * dy)) ++steps;
        return steps;
    }
    /// Parts of ink, touching at corners too, and parts of the clear between, touching at edges.
    std::pair<int, int> Parts() const {
        std::vector<bool> seen(inked_.size());
        std::pair<int, int> parts;
        for (int start = 0; start < std::ssize(inked_); ++start) {
            if (seen[start]) continue;
            const bool ink = inked_[start];
            ++(ink ? parts.first : parts.second);
            std::vector<int> open{start};
            seen[start] = true;
            while (!open.empty()) {
                const int at = open.back();
                open.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = at % width_ + dx;
                        const int y = at / width_ + dy;
                        if ((!ink && dx != 0 && dy != 0) || x < 0 || y < 0 || x >= width_ ||
                            y >= height_ || seen[y * width_ + x] || inked_[y * width_ + x] != ink) {
                            continue;
                        }
                        seen[y * width_ + x] = true;
                        open.push_back(y * width_ + x);
                    }
                }
            }
        }
        return parts;
    }

private:
    int width_;
    int height_;
    std::vector<bool> inked_;
};

/// Where the end of a stroke stands out of the stroke it crosses, as the short bar of ㅏ stands
/// out right of its stem, it still does so after widening.
std::vector<std::string> LostTips(const Ink& thin, const Ink& wide) {
    constexpr std::array<std::pair<int, int>, 4> kWays{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    std::vector<std::string> lost;
    for (int y = 0; y < thin.height(); ++y) {
        for (int x = 0; x < thin.width(); ++x) {
            for (const auto& [dx, dy] : kWays) {
                // One pixel thick, it ends here with nothing ahead, and the stroke it crosses lies
                // on both sides of it one step back.
                const int ax = dy;
                const int ay = dx;
                if (!thin(x, y) || thin(x + dx, y + dy) || thin(x + dx + ax, y + dy + ay) ||
                    thin(x + dx - ax, y + dy - ay) || thin(x + ax, y + ay) ||
                    thin(x - ax, y - ay) || !thin(x + ax - dx, y + ay - dy) ||
                    !thin(x - ax - dx, y - ay - dy)) {
                    continue;
                }
                // The tip reaches past the crossed stroke on at least one side.
                const int tip = wide.Reach(x, y, dx, dy);
                if (tip < wide.Reach(x + ax - dx, y + ay - dy, dx, dy) &&
                    tip < wide.Reach(x - ax - dx, y - ay - dy, dx, dy)) {
                    lost.push_back(fmt::format("({},{}) towards ({},{})", x - Ink::kFrame,
                                               y - Ink::kFrame, dx, dy));
                }
            }
        }
    }
    return lost;
}

std::string Show(const Picture& picture) {
    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) rows += picture.at(x, y) == kWhitePixel ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

/// A baked design widened once more as it is drawn: a small one's level strokes at two screen
/// pixels or more to the texel, a larger one's upright strokes, with room for them.
Picture WiderAsDrawn(const Picture& wide, const std::function<InkGrid(const InkGrid&)>& widen) {
    InkGrid ink(wide.width, wide.height);
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            if (wide.at(x, y) == kWhitePixel) ink.Set(x, y);
        }
    }
    const InkGrid wider = widen(ink);
    Picture picture = Picture::Filled(wider.width(), wider.height());
    for (int y = 0; y < wider.height(); ++y) {
        for (int x = 0; x < wider.width(); ++x) {
            if (wider(x, y)) picture.at(x, y) = kWhitePixel;
        }
    }
    return picture;
}

std::string Key(const Picture& picture) {
    std::string key = fmt::format("{}x{}:", picture.width, picture.height);
    for (const Pixel pixel : picture.pixels) key += pixel == kWhitePixel ? '#' : '.';
    return key;
}

TEST(PixelFontsTest, WideningKeepsEveryStrokeApartAndEveryTipStandingOut) {
    const PixelFonts fonts;
    std::u32string codes = NationalHangul();
    ASSERT_EQ(codes.size(), 2350u);
    for (const char32_t code : TableCharacters()) {
        if (codes.find(code) == codes.npos) codes += code;
    }

    // For each size, as baked and as drawn large, each picture and the drawing it came from.
    std::map<int, std::map<std::string, std::pair<char32_t, std::string>>> baked;
    int faults = 0;
    std::map<int, int> faultsBySize;
    for (const char32_t code : codes) {
        const std::vector<PixelFontDesign> designs = fonts.Draw(code);
        ASSERT_FALSE(designs.empty()) << fmt::format("U+{:04X}", static_cast<std::uint32_t>(code));
        for (const PixelFontDesign& design : designs) {
            // As baked, and also as drawn: small designs drawn large, larger ones drawn once.
            std::vector<Picture> made{design.glyph.picture};
            if (design.glyph.pixelsPerEm >= kLeastForBoldLevelStrokes) {
                made.push_back(WiderAsDrawn(design.glyph.picture, [](const InkGrid& ink) {
                    return WidenUprightStrokes(ink, ink.width() + 1);
                }));
            } else if (design.glyph.pixelsPerEm >= kLeastForBoldLevelStrokesDrawnLarge) {
                made.push_back(WiderAsDrawn(design.glyph.picture, WidenLevelStrokes));
            }
            for (std::size_t drawnLarge = 0; drawnLarge < made.size(); ++drawnLarge) {
                const Picture& wide = made[drawnLarge];
                const Ink thin(design.drawn, wide.width, wide.height);
                const Ink widened(wide, wide.width, wide.height);
                const std::string name =
                    fmt::format("{} at {}{}", EncodeUtf8({&code, 1}), design.glyph.pixelsPerEm,
                                drawnLarge > 0 ? ", as drawn" : "");
                const auto fail = [&](const std::string& what) {
                    // A few pictures say enough.
                    ++faultsBySize[design.glyph.pixelsPerEm];
                    if (++faults <= 6) {
                        ADD_FAILURE() << name << ": " << what << "\n"
                                      << Show(design.drawn) << "\n"
                                      << Show(wide);
                    }
                };
                if (thin.Parts() != widened.Parts()) fail("strokes join or a gap closes");
                const auto lost = LostTips(thin, widened);
                if (!lost.empty()) {
                    fail("tips no longer stand out: " + fmt::format("{}", lost.front()));
                }

                const auto [other, isNew] =
                    baked[2 * design.glyph.pixelsPerEm + static_cast<int>(drawnLarge)].try_emplace(
                        Key(wide), code, Key(design.drawn));
                if (!isNew && other->second.second != Key(design.drawn)) {
                    fail("bakes to the same picture as " + EncodeUtf8({&other->second.first, 1}));
                }
            }
        }
    }
    EXPECT_EQ(faults, 0) << "by pixels to the em: " << fmt::format("{}", faultsBySize);
}

}  // namespace
}  // namespace vorl
