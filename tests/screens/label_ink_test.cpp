// The ink of every Chinese, Japanese and Korean label that the tour reaches, on every screen that
// the label tests draw, held against the faces that they come from: no glyph joins or loses a
// stroke, closes or opens a hole, or touches its neighbour, a letter beside it stands clear, the
// glyphs of a line are of one weight, near the letters' where the line allows it, and Japanese
// punctuation sits at the bottom left of its cell.

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "engine/device/device.h"
#include "engine/render/draw_list.h"
#include "engine/resources/font.h"
#include "engine/resources/glyph_outline.h"
#include "engine/resources/ink_grid.h"
#include "engine/resources/outline_glyphs.h"
#include "engine/resources/resources.h"
#include "engine/resources/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "playtest/objects.h"
#include "screens/tour_walk.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::array kLanguages{"korean"};
constexpr std::array kScreens{"1080x1920"};
#else
constexpr std::array kLanguages{"chinese", "japanese", "korean"};
/// From the fewest screen pixels to the canvas unit to the most: the narrowest 9:21, a tall one,
/// the usual window, the widest, full screen on 1920x1080, and the tallest two.
constexpr std::array kScreens{"366x854",  "432x1008",  "480x854",  "640x854",
                              "608x1080", "1080x1920", "1215x2160"};
#endif

/// Drawn this large, a face shows every part and hole of its design; so large, labels draw it.
constexpr int kLargeEm = 256;
/// In pixels: the glyphs of a line are grown from the face's own weight by as much as each other,
/// but for rounding: a stroke that a gap holds back, or the odd pixel of a growth.
constexpr float kGrowthSlack = 0.75f;
/// In shares of the weight of the letters drawn at the same em. Lines grow towards three quarters
/// of it, as far as their glyphs all allow; the lightest that the tour finds are drawn at the
/// face's own weight, as a glyph of them takes no growth: 기록 at 14 pixels to the em on 366x854,
/// held back by 록, and 繼續 at 61 on 1215x2160, whose ideographs stack a dozen level strokes.
constexpr float kThreeQuarters = 0.75f;
constexpr float kLeastShareOfLetters = 0.4f;
constexpr float kLeastIdeographShareOfLetters = 0.37f;

constexpr std::string_view kJapanese = "japanese";
constexpr std::u32string_view kJapanesePunctuation = U"、。";
/// In ems: no more clear between a full stop and the glyph before it than between two kana.
constexpr float kMostGapBeforePunctuation = 0.2f;
/// In ems: the middle of a Japanese full stop lies about a third of an em below that of the glyph
/// before it, a Chinese one's beside it.
constexpr float kLeastDropOfPunctuation = 0.15f;

enum class Script { Other, Ideographs, Kana, Hangul };

Script ScriptOf(char32_t code) {
    if (code >= 0x3040 && code <= 0x30ff) return Script::Kana;
    if (code >= 0x4e00 && code <= 0x9fff) return Script::Ideographs;
    if (code >= 0xac00 && code <= 0xd7a3) return Script::Hangul;
    return Script::Other;
}

struct Shape {
    int parts = 0;
    int holes = 0;
    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const InkGrid& ink) {
    const auto [parts, clear] = CountComponents(ink);
    // All the clear round the ink is one part.
    return {parts, clear - 1};
}

std::string Utf8(char32_t code) {
    return EncodeUtf8(std::u32string(1, code));
}

std::string Describe(Shape shape) {
    return fmt::format("{} parts and {} holes", shape.parts, shape.holes);
}

/// A glyph as a label draws it: its ink, and its place in screen pixels from the lower left.
struct DrawnGlyph {
    char32_t code = 0;
    int left = 0;
    int bottom = 0;
    InkGrid ink{0, 0};
};

/// The glyphs that a label draws upright, one quad each, from its first to its last. Empty where
/// some are out of view.
std::vector<DrawnGlyph> DrawnGlyphs(const Text& text) {
    DrawList list;
    list.Clear(Device::current().screenSize, kBlack);
    list.setView({}, Canvas::viewSize().y / 2);
    text.Draw(list);
    std::vector<char32_t> inked;
    for (const char32_t code : DecodeUtf8(text.text())) {
        if (code != U' ' && code != U'\n') inked.push_back(code);
    }
    const std::span<const Vertex> vertices = list.vertices();
    if (vertices.size() != 4 * inked.size()) return {};
    std::vector<DrawnGlyph> glyphs;
    for (std::size_t quad = 0; quad < inked.size(); ++quad) {
        Vec2 low(1e9f);
        Vec2 high(-1e9f);
        Vec2 uvLow(1e9f);
        Vec2 uvHigh(-1e9f);
        for (const Vertex& corner : vertices.subspan(4 * quad, 4)) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
            uvLow = glm::min(uvLow, corner.uv);
            uvHigh = glm::max(uvHigh, corner.uv);
        }
        const auto batch = std::ranges::find_if(list.batches(), [&](const DrawList::Batch& b) {
            return b.firstIndex + b.indexCount > 6 * quad;
        });
        const Texture& texture = *batch->texture;
        const Vec2 size = glm::round(high - low);
        DrawnGlyph& glyph = glyphs.emplace_back(DrawnGlyph{
            inked[quad], static_cast<int>(std::lround(low.x)), static_cast<int>(std::lround(low.y)),
            InkGrid(static_cast<int>(size.x), static_cast<int>(size.y))});
        for (int y = 0; y < glyph.ink.height(); ++y) {
            for (int x = 0; x < glyph.ink.width(); ++x) {
                // At the middle of the pixel, from the top.
                const Vec2 share((static_cast<float>(x) + 0.5f) / size.x,
                                 1 - (static_cast<float>(y) + 0.5f) / size.y);
                const Vec2 uv = uvLow + share * (uvHigh - uvLow);
                const Pixel pixel = texture.pixel(
                    static_cast<int>(uv.x * static_cast<float>(texture.width())),
                    static_cast<int>((1 - uv.y) * static_cast<float>(texture.height())));
                if (pixel.a > 0) glyph.ink.Set(x, y);
            }
        }
    }
    return glyphs;
}

/// All of a label's glyphs on one grid.
InkGrid LabelInk(const std::vector<DrawnGlyph>& glyphs) {
    int left = INT_MAX;
    int bottom = INT_MAX;
    int right = INT_MIN;
    int top = INT_MIN;
    for (const DrawnGlyph& glyph : glyphs) {
        left = std::min(left, glyph.left);
        bottom = std::min(bottom, glyph.bottom);
        right = std::max(right, glyph.left + glyph.ink.width());
        top = std::max(top, glyph.bottom + glyph.ink.height());
    }
    InkGrid label(right - left, top - bottom);
    for (const DrawnGlyph& glyph : glyphs) {
        const int rowsAbove = top - glyph.bottom - glyph.ink.height();
        for (int y = 0; y < glyph.ink.height(); ++y) {
            for (int x = 0; x < glyph.ink.width(); ++x) {
                if (glyph.ink(x, y)) label.Set(glyph.left - left + x, rowsAbove + y);
            }
        }
    }
    return label;
}

/// What the faces make of the glyphs that the labels draw, worked out once for each character, as
/// every game loads the same font.
class Faces {
public:
    /// As the face's own draws it large.
    Shape Large(char32_t code, const Glyph& glyph) {
        const auto [found, added] = large_.try_emplace(code);
        if (added) found->second = ShapeOf(DrawOutline(glyph.outlines.front(), kLargeEm).ink);
        return found->second;
    }
    /// The face's own drawn plainly at the size that a label draws it.
    const InkGrid& Plain(char32_t code, const Glyph& glyph, int pixelsPerEm) {
        const auto [found, added] = plain_.try_emplace({code, pixelsPerEm}, 0, 0);
        if (added) found->second = DrawOutline(glyph.outlines.front(), pixelsPerEm).ink;
        return found->second;
    }

private:
    std::map<char32_t, Shape> large_;
    std::map<std::pair<char32_t, int>, InkGrid> plain_;
};

/// How wide the capitals' strokes are, on average, as a label draws them at that em.
float LetterWeight(int em) {
    static std::map<int, float> weights;
    if (const auto found = weights.find(em); found != weights.end()) return found->second;
    const Font& font = Resources::font();
    int area = 0;
    int edges = 0;
    for (char32_t code = U'A'; code <= U'Z'; ++code) {
        const Glyph::Drawn drawn = font.GetGlyph(code).DrawnAt(static_cast<float>(em));
        const Glyph& design = *drawn.design;
        const Texture& atlas = *font.texture;
        const int columns = static_cast<int>(std::lround(design.uv.width * atlas.width()));
        const int rows = static_cast<int>(std::lround(design.uv.height * atlas.height()));
        const int left = static_cast<int>(std::lround(design.uv.x * atlas.width()));
        const int top =
            atlas.height() - rows - static_cast<int>(std::lround(design.uv.y * atlas.height()));
        InkGrid ink(columns * drawn.scale, rows * drawn.scale);
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if (atlas.pixel(left + x / drawn.scale, top + y / drawn.scale).a > 0) ink.Set(x, y);
            }
        }
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if (!ink(x, y)) continue;
                ++area;
                edges += !ink(x - 1, y) + !ink(x + 1, y) + !ink(x, y - 1) + !ink(x, y + 1);
            }
        }
    }
    return weights[em] = 2.0f * static_cast<float>(area) / static_cast<float>(edges);
}

struct Weighed {
    char32_t code;
    float drawn;
    float plain;
    float Growth() const { return drawn - plain; }
};

class LabelInkTest : public testing::TestWithParam<const char*> {
protected:
    /// What is wrong with the ink of the labels on show.
    void CheckLabels() {
        const Font& font = Resources::font();
        // The faces to hold the labels against, whatever the labels were drawn from.
        Resources::FillOutlines();
        for (const SceneObject* object : ActiveObjects()) {
            const auto* text = object->Find<Text>();
            if (!text || !text->live() || text->color.a == 0) continue;
            const std::u32string codes = DecodeUtf8(text->text());
            if (std::ranges::none_of(codes,
                                     [](char32_t c) { return ScriptOf(c) != Script::Other; }))
                continue;
            const std::vector<DrawnGlyph> glyphs = DrawnGlyphs(*text);
            if (glyphs.empty()) continue;
            const float pixelsPerEm = text->fontSize() * std::abs(object->worldPose().scale.y) *
                                      Device::current().screenSize.y / Canvas::viewSize().y;
            // Larger, as while a label zooms, glyphs come from their largest design.
            if (pixelsPerEm > kLargeEm) continue;
            const int em = std::max(1, static_cast<int>(std::lround(pixelsPerEm)));
            const std::string label =
                fmt::format("\"{}\" at {} pixels to the em", text->text(), em);

            Shape sum;
            std::vector<std::vector<Weighed>> lines(1);
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                const DrawnGlyph& drawn = glyphs[i];
                // A glyph wholly below the one before it begins the next line.
                if (i > 0 && drawn.bottom + drawn.ink.height() <= glyphs[i - 1].bottom &&
                    !lines.back().empty()) {
                    lines.emplace_back();
                }
                const Shape shape = ShapeOf(drawn.ink);
                sum.parts += shape.parts;
                sum.holes += shape.holes;
                const Glyph& glyph = font.GetGlyph(drawn.code);
                if (glyph.outlines.empty()) continue;
                const InkGrid& plain = faces_.Plain(drawn.code, glyph, em);
                const Shape large = faces_.Large(drawn.code, glyph);
                if (ShapeOf(plain) == large && shape != large) {
                    Report(fmt::format("{} in {} has {}, its face {}", Utf8(drawn.code), label,
                                       Describe(shape), Describe(large)));
                }
                if (ScriptOf(drawn.code) != Script::Other) {
                    lines.back().push_back(
                        {drawn.code, StrokeWeight(drawn.ink), StrokeWeight(plain)});
                }
            }
            const Shape whole = ShapeOf(LabelInk(glyphs));
            if (whole != sum) ReportTouching(glyphs, whole, sum, label);
            if (GetParam() == kJapanese) CheckPunctuation(glyphs, em, label);
            CheckClearOfLetters(glyphs, em, label);
            for (const std::vector<Weighed>& line : lines) WeighLine(line, em, label);
        }
    }

    /// Names the glyphs that touch, where the label's ink has fewer parts than its glyphs apart.
    void ReportTouching(const std::vector<DrawnGlyph>& glyphs, Shape whole, Shape sum,
                        const std::string& label) {
        std::string touching;
        for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
            const Shape pair = ShapeOf(LabelInk({glyphs[i], glyphs[i + 1]}));
            const Shape first = ShapeOf(glyphs[i].ink);
            const Shape second = ShapeOf(glyphs[i + 1].ink);
            if (pair != Shape{first.parts + second.parts, first.holes + second.holes}) {
                touching += fmt::format(" {}{}", Utf8(glyphs[i].code), Utf8(glyphs[i + 1].code));
            }
        }
        Report(fmt::format("{} has {}, its glyphs apart {}: these touch:{}", label, Describe(whole),
                           Describe(sum), touching));
    }

    /// The glyphs of a line are of one weight, each grown from the face's own as much as the
    /// others, and near the letters' weight where the line allows it.
    void WeighLine(const std::vector<Weighed>& line, int em, const std::string& label) {
        if (line.empty()) return;
        const auto [least, most] = std::ranges::minmax(line, {}, &Weighed::Growth);
        if (most.Growth() - least.Growth() > kGrowthSlack) {
            Report(
                fmt::format("in {}, {} is grown from {:.2f} to {:.2f} and {} from {:.2f} to {:.2f}",
                            label, Utf8(most.code), most.plain, most.drawn, Utf8(least.code),
                            least.plain, least.drawn));
        }
        float weight = 0;
        bool ideographs = false;
        std::string text;
        for (const Weighed& glyph : line) {
            weight += glyph.drawn / static_cast<float>(line.size());
            ideographs = ideographs || ScriptOf(glyph.code) == Script::Ideographs;
            text += Utf8(glyph.code);
        }
        const float share = weight / LetterWeight(em);
        const float floor = ideographs ? kLeastIdeographShareOfLetters : kLeastShareOfLetters;
        if (share < floor) {
            Report(fmt::format("{} in {} is {:.2f} of the letters' weight", text, label, share));
        }
        std::string where = fmt::format("{} at {} pixels to the em on {}", text, em, screen_);
        if (!figures_.seen.insert(where).second) return;
        figures_.atThreeQuarters += share >= kThreeQuarters ? 1 : 0;
        LineFigure& lightest = ideographs ? figures_.lightestWithIdeographs : figures_.lightest;
        if (lightest.text.empty() || share < lightest.share) {
            lightest = {share, std::move(where), HeldBackBy(line, em)};
        }
    }

    /// The figures of the weights that the tour found, for the record.
    void PrintFigures() const {
        const auto print = [](const char* kind, const LineFigure& line) {
            if (!line.text.empty()) {
                fmt::print("lightest line {}: {:.2f} of the letters' weight, {}; {}\n", kind,
                           line.share, line.text, line.heldBack);
            }
        };
        fmt::print("{} lines of {}: {} at 3/4 of the letters' weight or more\n",
                   figures_.seen.size(), GetParam(), figures_.atThreeQuarters);
        print("of kana or Hangul", figures_.lightest);
        print("with ideographs", figures_.lightestWithIdeographs);
    }

    /// Between a glyph of these scripts and a letter or digit beside it on its line lies at least
    /// as wide a clear as the letters leave after themselves: a texel of theirs.
    void CheckClearOfLetters(const std::vector<DrawnGlyph>& glyphs, int em,
                             const std::string& label) {
        const Font& font = Resources::font();
        const auto isLetter = [&](char32_t code) {
            return ScriptOf(code) == Script::Other && font.GetGlyph(code).outlines.empty();
        };
        for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
            const DrawnGlyph& left = glyphs[i];
            const DrawnGlyph& right = glyphs[i + 1];
            const bool oneLine = right.bottom + right.ink.height() > left.bottom &&
                                 left.bottom + left.ink.height() > right.bottom;
            const bool mixed = (ScriptOf(left.code) != Script::Other && isLetter(right.code)) ||
                               (isLetter(left.code) && ScriptOf(right.code) != Script::Other);
            if (!oneLine || !mixed) continue;
            const int gap = right.left - (left.left + left.ink.width());
            const char32_t letter = isLetter(left.code) ? left.code : right.code;
            const int texel = font.GetGlyph(letter).DrawnAt(static_cast<float>(em)).scale;
            if (gap < texel) {
                Report(
                    fmt::format("{} and {} in {} stand {} pixels apart, where the letters' "
                                "texel is {}",
                                Utf8(left.code), Utf8(right.code), label, gap, texel));
            }
        }
    }

    /// Japanese full stops and commas stand at the bottom left of their cell, beside the glyph
    /// before them and well below the middle of the line, where Chinese ones stand.
    void CheckPunctuation(const std::vector<DrawnGlyph>& glyphs, int em, const std::string& label) {
        const auto middle = [](const DrawnGlyph& glyph) {
            return static_cast<float>(glyph.bottom) + static_cast<float>(glyph.ink.height()) / 2;
        };
        for (std::size_t i = 1; i < glyphs.size(); ++i) {
            const DrawnGlyph& mark = glyphs[i];
            const DrawnGlyph& before = glyphs[i - 1];
            if (kJapanesePunctuation.find(mark.code) == std::u32string_view::npos ||
                mark.bottom + mark.ink.height() <= before.bottom) {
                continue;
            }
            const int gap = mark.left - (before.left + before.ink.width());
            const float below = (middle(before) - middle(mark)) / static_cast<float>(em);
            if (static_cast<float>(gap) > kMostGapBeforePunctuation * static_cast<float>(em) ||
                below < kLeastDropOfPunctuation) {
                Report(
                    fmt::format("{} in {} stands {} pixels after {}, its middle {:.2f} ems "
                                "below the middle of the line",
                                Utf8(mark.code), label, gap, Utf8(before.code), below));
            }
        }
    }

    void Report(const std::string& fault) {
        if (reported_.insert(fault).second) ADD_FAILURE() << screen_ << ": " << fault;
    }

    std::string screen_;

private:
    struct LineFigure {
        float share = 0;
        std::string text;
        std::string heldBack;
    };
    struct Figures {
        /// Each line at each size, once.
        std::set<std::string> seen;
        int atThreeQuarters = 0;
        LineFigure lightest;
        LineFigure lightestWithIdeographs;
    };

    /// Which glyph takes the least growth, and so holds the line to it.
    static std::string HeldBackBy(const std::vector<Weighed>& line, int em) {
        const Font& font = Resources::font();
        const auto heaviest = [&](const Weighed& glyph) {
            return OutlineGlyphs::Heaviest(font.GetGlyph(glyph.code), em);
        };
        const Weighed& holder = *std::ranges::min_element(line, {}, heaviest);
        return fmt::format("{} grows by {} pixels at most", Utf8(holder.code), heaviest(holder));
    }

    Figures figures_;
    Faces faces_;
    std::set<std::string> reported_;
};

TEST_P(LabelInkTest, EachGlyphKeepsItsFacesStrokesAndEachLineOneWeight) {
    for (const char* screen : kScreens) {
        screen_ = screen;
        for (const auto& script : std::filesystem::directory_iterator(kTourScripts)) {
            WalkTour(script.path(), GetParam(), screen,
                     [&](Playtest&, const std::string&) { CheckLabels(); });
        }
    }
    PrintFigures();
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelInkTest, testing::ValuesIn(kLanguages),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace vorl
