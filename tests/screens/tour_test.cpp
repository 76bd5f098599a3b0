// A tour of every screen and popup, in every language, that checks the labels at each stop.
//
// Each script in tour/ starts on a fresh install. Besides playtest's commands it may say
// `look NAME`, which is a stop, and `show THING`, for what no button leads to.
//
// No label lies under a tutorial hand, which is drawn above everything. Labels that stand together,
// as a card's pair of captions, a row of cards' titles or a row of tabs, read at one size. The
// pictures of some stops are checked too: the title and the stage map are painted up to the top of
// every screen, and the shop's wall never shows without its sign.
//
// VORL_TOUR_SHOTS=FOLDER saves a picture of every stop, and VORL_TOUR_SCREEN=432x1008 or
// 432x1008+banner takes the place of the usual screens.

#include <cstdlib>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "engine/device/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "engine/resources/font.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/text/text_field_new.h"
#include "playtest/objects.h"
#include "screens/tour_walk.h"
#include "support/game_fixture.h"
#include "support/ink.h"

namespace vorl {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::array kToured{"german"};
#else
constexpr std::array kToured{"english",  "chinese", "french",     "german",  "italian",
                             "japanese", "korean",  "portuguese", "russian", "spanish"};
#endif

constexpr const char* kNarrowestScreen = "480x854+banner";
/// Only the wordiest language tours these too: the widest screen, and the tallest (9:21) and the
/// squarest (3:4), which leave labels more room than the narrowest but show more or less of the
/// pictures.
constexpr std::array kOtherScreens{"640x854+banner", "432x1008", "600x800"};
constexpr std::string_view kWordiest = "german";
/// The narrowest 9:21 screen draws letters at one or two screen pixels to the texel, so a caption a
/// little too long for its room drops to half the size of its neighbours. These languages' words
/// are the longest there beside each other.
constexpr const char* kFewestPixels = "366x854";
constexpr std::array kLongWordsBesideShort{"french", "italian", "spanish"};
/// Full screen on 1920x1080 draws letters at three or four screen pixels to the texel, so a title
/// a little too long for its room drops to the size of the line under it. These languages' titles
/// are the longest there; French sets a blank before ! ? : ; where a line would break, and German
/// a number before its unit.
constexpr const char* kFullScreen = "608x1080";
constexpr std::array kLongTitles{"french", "german", "italian", "portuguese", "russian", "spanish"};

/// Stops whose upper half is a picture.
constexpr std::array kPaintedStops{"title", "stage-map"};
constexpr std::string_view kShopStops = "shop-";
/// What no picture covers.
constexpr Pixel kBare{0, 0, 0, 255};
/// The face of the shop's bricks, and the gold of its sign's frame and name.
constexpr Pixel kBrick{0x2a, 0x1b, 0x19, 255};
constexpr Pixel kSignGold{0xff, 0xc5, 0x33, 255};

// The smallest legible ems, in canvas units. Ideographs and Hangul have twice the detail.
constexpr float kLeastLetterEm = 4.5f;
constexpr float kLeastIdeographEm = 5.3f;
constexpr char32_t kFirstDetailedGlyph = 0x3040;
/// In canvas units: the middles of labels that stand in one row are no further apart.
constexpr float kLevel = 0.5f;
/// In degrees.
constexpr float kUpright = 0.01f;
/// In letters: the unit that a number keeps on its line, as "s" or "h", is no longer.
constexpr std::size_t kLongestUnit = 2;
/// Rows of captions of this em and up take a second line before they shrink; small print, as a
/// mask card's lines of features at their fixed pitch, keeps to one.
constexpr float kLeastCaptionEm = 8;
/// Marks that close what goes before them, which French sets after a blank.
constexpr std::u32string_view kNeverStartsALine = U"!?:;»";
/// Letters drawn at whole screen pixels to their texel may take up to this much more than their
/// ems, on the screens toured.
constexpr float kDrawnLarger = 1.15f;
/// Labels of one size may differ in their ems by this share, as floating point rounds.
constexpr float kSameSize = 1e-3f;

struct SeenLabel {
    std::string description;
    /// Without the room above and below its lines.
    Rect ink;
    bool legible;
    /// The scroll view that it lies in, or else its popup or screen.
    const SceneObject* sheet;
    /// The label's own object, which its text lies on a child of.
    const SceneObject* label;
    float presetSize;
    float em;
    /// One line, or two of a caption that breaks before it shrinks.
    bool fewLines;
    /// Screen pixels to the em of its first glyph, and whether that is fewer than unshrunk.
    float drawnEm;
    bool shrunk;
    /// Whether its first glyph is drawn from its outline.
    bool outlines;
    /// What it shows, and the room that it shrinks to, 0 for none.
    std::u32string text;
    float maxWidth;
};

/// Screen pixels to the em that a text's first glyph is drawn at, where its em is `em` canvas
/// units: from its outline at the nearest whole pixel, or at whole pixels to its texel.
float DrawnEm(const Text& text, float em) {
    const float pixels = em * Device::current().screenSize.y / Canvas::viewSize().y;
    const Glyph& glyph = Resources::font().GetGlyph(DecodeUtf8(text.text()).front());
    if (!glyph.outlines.empty()) return std::round(pixels);
    const Glyph::Drawn drawn = glyph.DrawnAt(pixels);
    return static_cast<float>(drawn.scale) * drawn.design->texelsPerEm;
}

SeenLabel Measure(const Text& text, const TextFieldNew* field) {
    const Font& font = Resources::font();
    const SceneObject& object = text.object();
    const float em = text.fontSize() * std::abs(object.worldPose().scale.y);
    const Rect bounds = object.findRect()->worldBounds();
    const Vec2 margin = Vec2(0.125f, font.lineHeight - font.capHeight) * em / 2.0f;
    const bool detailed = std::ranges::any_of(
        DecodeUtf8(text.text()), [](char32_t code) { return code >= kFirstDetailedGlyph; });

    const SceneObject* sheet = &object;
    while (!sheet->Find<ClipRect>() && !sheet->parent()->Find<Canvas>()) sheet = sheet->parent();
    return {fmt::format("{} \"{}\" (em {:.2f})", PathOf(*object.parent()), text.text(), em),
            Rect::FromCorners(bounds.min() + margin, bounds.max() - margin),
            em >= (detailed ? kLeastIdeographEm : kLeastLetterEm),
            sheet,
            object.parent(),
            text.fontSize(),
            em,
            text.text().find('\n') == std::string::npos && bounds.height < 3 * font.lineHeight * em,
            DrawnEm(text, em),
            DrawnEm(text, em) < DrawnEm(text, em / object.localScale().y),
            !font.GetGlyph(DecodeUtf8(text.text()).front()).outlines.empty(),
            DecodeUtf8(text.text()),
            field ? field->maxWidth : 0};
}

/// Of one em, or drawn alike from their letters' designs at as many screen pixels to the texel.
bool SameSize(const SeenLabel& a, const SeenLabel& b) {
    return std::abs(a.em - b.em) <= kSameSize * std::max(a.em, b.em) ||
           (!a.outlines && !b.outlines && a.drawnEm == b.drawnEm);
}

/// In one size preset and one row of a sheet, and either the same part of like objects (the titles
/// of a row of cards, the captions of a row of tabs) or side by side under one parent (a card's
/// pair of captions).
bool StandTogether(const SeenLabel& a, const SeenLabel& b) {
    return a.sheet == b.sheet && a.presetSize == b.presetSize && a.fewLines && b.fewLines &&
           std::abs(a.ink.center().y - b.ink.center().y) < kLevel &&
           (a.label->name() == b.label->name() || a.label->parent() == b.label->parent());
}

/// The width of a line at a label's own size, in canvas units, by its glyphs' advances.
float LineWidth(const SeenLabel& label, std::u32string_view line) {
    float ems = 0;
    for (const char32_t code : line) ems += Resources::font().GetGlyph(code).advance;
    return ems * label.presetSize;
}

/// The width of a line at a label's own size with some to spare for the pixels that letters are
/// drawn larger by, and the column after the last.
float RoomTaken(const SeenLabel& label, std::u32string_view line) {
    return LineWidth(label, line) * kDrawnLarger + 1;
}

/// Whether a label's text, at its own size, may be wider than its room.
bool IsLong(const SeenLabel& label) {
    return label.maxWidth > 0 && RoomTaken(label, label.text) > label.maxWidth;
}

/// Whether, at its own size, its words would fit its room on two lines, broken at a blank that
/// does not follow a number, or after a hyphen.
bool FitsOnTwoLines(const SeenLabel& label) {
    const std::u32string_view text = label.text;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const bool blank = text[i] == U' ' && (text[i - 1] < U'0' || text[i - 1] > U'9');
        if (!blank && text[i] != U'-') continue;
        if (RoomTaken(label, text.substr(0, blank ? i : i + 1)) <= label.maxWidth &&
            RoomTaken(label, text.substr(i + 1)) <= label.maxWidth) {
            return true;
        }
    }
    return false;
}

/// Labels shrunk for a row that could keep its size, every caption of it on two lines at most.
std::vector<std::string> ShrunkRowFaults(const std::vector<SeenLabel>& seen) {
    std::vector<std::string> faults;
    std::vector<bool> placed(seen.size());
    for (std::size_t first = 0; first < seen.size(); ++first) {
        if (placed[first]) continue;
        std::vector<std::size_t> row{first};
        for (std::size_t at = 0; at < row.size(); ++at) {
            for (std::size_t other = first + 1; other < seen.size(); ++other) {
                if (!placed[other] && StandTogether(seen[row[at]], seen[other])) {
                    placed[other] = true;
                    row.push_back(other);
                }
            }
        }
        if (row.size() < 2 || seen[first].presetSize < kLeastCaptionEm) continue;
        // Captions of like objects; a number and the word beside it make one phrase.
        std::erase_if(
            row, [&](std::size_t i) { return seen[i].label->name() != seen[first].label->name(); });
        // The long captions that the row shrinks to, and one that is drawn smaller for them.
        std::vector<std::size_t> longOnes;
        std::ranges::copy_if(row, std::back_inserter(longOnes),
                             [&](std::size_t i) { return IsLong(seen[i]); });
        const auto shrunk =
            std::ranges::find_if(row, [&](std::size_t i) { return seen[i].shrunk; });
        if (longOnes.empty() || shrunk == row.end() ||
            !std::ranges::all_of(longOnes,
                                 [&](std::size_t i) { return FitsOnTwoLines(seen[i]); })) {
            continue;
        }
        faults.push_back(seen[*shrunk].description + " is shrunk, though two lines would hold " +
                         seen[longOnes.front()].description);
    }
    return faults;
}

/// Whether `upper` is a caption shrunk to be drawn no larger than the text of a smaller preset
/// beneath it.
bool SmallerThanBeneath(const SeenLabel& upper, const SeenLabel& lower) {
    return upper.label->parent() == lower.label->parent() && upper.shrunk &&
           upper.presetSize > lower.presetSize && upper.ink.min().y >= lower.ink.max().y &&
           upper.ink.min().x < lower.ink.max().x && lower.ink.min().x < upper.ink.max().x &&
           upper.drawnEm <= lower.drawnEm;
}

/// The inked characters of each line that a label draws, as its glyphs stand on screen: a line
/// begins where the pen goes back to the left. Empty where some glyphs are out of view.
std::vector<std::u32string> DrawnLines(const Text& text) {
    DrawList list;
    list.Clear(Device::current().screenSize, kBlack);
    list.setView({}, Canvas::viewSize().y / 2);
    text.Draw(list);
    std::u32string inked = DecodeUtf8(text.text());
    std::erase_if(inked, [](char32_t code) { return code == U' ' || code == U'\n'; });
    const std::span<const Vertex> corners = list.vertices();
    if (corners.size() != 4 * inked.size()) return {};
    std::vector<std::u32string> lines;
    float lastLeft = std::numeric_limits<float>::infinity();
    for (std::size_t glyph = 0; glyph < inked.size(); ++glyph) {
        float left = std::numeric_limits<float>::infinity();
        for (const Vertex& corner : corners.subspan(4 * glyph, 4)) {
            left = std::min(left, corner.position.x);
        }
        if (left < lastLeft) lines.emplace_back();
        lines.back().push_back(inked[glyph]);
        lastLeft = left;
    }
    return lines;
}

/// Where a label breaks its lines as no line may: before a mark that closes what goes before it,
/// after one that opens a quotation, or between a number and its unit, a word of one or two
/// letters or a character that Chinese and Japanese count with.
std::vector<std::string> LineBreakFaults(const Text& text, const std::string& description) {
    std::vector<std::string> faults;
    // Glyphs of a turned label do not step to the right.
    const float angle = text.object().worldPose().angle;
    if (std::min(angle, 360 - angle) > kUpright) return faults;
    const std::vector<std::u32string> lines = DrawnLines(text);
    const std::u32string codes = DecodeUtf8(text.text());
    // Where each line begins in the text, which has the blanks that the lines do not.
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        while (at < codes.size() && (codes[at] == U' ' || codes[at] == U'\n')) ++at;
        const std::size_t begins = at;
        for (std::size_t inked = 0; inked < lines[i].size(); ++at) {
            inked += codes[at] != U' ' && codes[at] != U'\n' ? 1 : 0;
        }
        if (i == 0) continue;
        const char32_t last = lines[i - 1].back();
        const char32_t first = lines[i].front();
        const std::size_t wordEnd = std::min(codes.find_first_of(U" \n", begins), codes.size());
        // A word that follows the number without a blank, as a counter does, or a short one.
        const bool joined = codes[begins - 1] != U' ' && codes[begins - 1] != U'\n';
        const bool unit = joined || wordEnd - begins <= kLongestUnit;
        if (kNeverStartsALine.find(first) != std::u32string_view::npos || last == U'«' ||
            (last >= U'0' && last <= U'9' && unit)) {
            faults.push_back(fmt::format("{} breaks its line {} between {} and {}", description, i,
                                         EncodeUtf8({&last, 1}), EncodeUtf8({&first, 1})));
        }
    }
    return faults;
}

bool InksMeet(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.min(), b.min()), glm::min(a.max(), b.max())));
}

/// What is wrong with the labels on show. Those wholly off the screen are parked there.
std::vector<std::string> LabelFaults() {
    const Rect screen = Rect::FromCorners(-Canvas::viewSize() / 2.0f, Canvas::viewSize() / 2.0f);
    const std::array hands{Resources::GetSprite("ui/hand"),
                           Resources::GetSprite("ui/hand_pressed")};
    std::vector<Vec2> handInk;
    for (const SceneObject* object : ActiveObjects()) {
        const auto* image = object->Find<Image>();
        if (image && image->color.a > 0 && std::ranges::find(hands, image->sprite) != hands.end()) {
            std::ranges::copy(InkOf(*image), std::back_inserter(handInk));
        }
    }
    std::vector<std::string> faults;
    std::vector<SeenLabel> seen;
    for (const SceneObject* object : ActiveObjects()) {
        const auto* text = object->Find<Text>();
        if (!text || !text->live() || text->text().empty() || text->color.a == 0) continue;
        SeenLabel label = Measure(*text, object->parent()->Find<TextFieldNew>());
        std::ranges::move(LineBreakFaults(*text, label.description), std::back_inserter(faults));
        if (!label.sheet->Find<ClipRect>()) {
            if (!InksMeet(label.ink, screen)) continue;
            const Rect room = label.sheet->parent()->findRect()->worldBounds();
            if (!room.Contains(label.ink.min()) || !room.Contains(label.ink.max())) {
                faults.push_back(label.description + " leaves the screen");
            }
        }
        if (!label.legible) faults.push_back(label.description + " is too small");
        if (std::ranges::any_of(handInk, [&](Vec2 point) { return label.ink.Contains(point); })) {
            faults.push_back(label.description + " lies under the tutorial's hand");
        }
        for (const SeenLabel& other : seen) {
            if (SmallerThanBeneath(label, other) || SmallerThanBeneath(other, label)) {
                faults.push_back(label.description + " and " + other.description +
                                 ": a caption is shrunk to no larger than the text beneath it");
            }
            if (StandTogether(label, other) && !SameSize(label, other)) {
                faults.push_back(label.description + " is not the size of " + other.description);
            }
            if (other.sheet != label.sheet || !InksMeet(other.ink, label.ink)) continue;
            faults.push_back(label.description + " overlaps " + other.description);
        }
        seen.push_back(std::move(label));
    }
    std::ranges::move(ShrunkRowFaults(seen), std::back_inserter(faults));
    return faults;
}

bool IsPainted(const std::string& stop) {
    return std::ranges::find(kPaintedStops, stop) != kPaintedStops.end();
}

/// Whether the picture of a stop is checked.
bool IsPictured(const std::string& stop) {
    return IsPainted(stop) || stop.starts_with(kShopStops);
}

/// What is wrong with the picture of a stop.
std::vector<std::string> PictureFaults(const Texture& screen, const std::string& stop) {
    const auto row = [&screen](int y) {
        std::vector<Pixel> pixels;
        for (int x = 0; x < screen.width(); ++x) pixels.push_back(screen.pixel(x, y));
        return pixels;
    };
    std::vector<std::string> faults;
    for (int y = 0; IsPainted(stop) && y < screen.height() / 2; ++y) {
        if (std::ranges::count(row(y), kBare) * 2 <= screen.width()) continue;
        faults.push_back(fmt::format("row {} of the {} is bare", y, stop));
        break;
    }
    bool wall = false;
    bool sign = false;
    for (int y = 0; stop.starts_with(kShopStops) && y < screen.height(); ++y) {
        const std::vector<Pixel> pixels = row(y);
        if (std::ranges::find(pixels, kBrick) == pixels.end()) continue;
        wall = true;
        sign = sign || std::ranges::find(pixels, kSignGold) != pixels.end();
    }
    if (wall && !sign) faults.emplace_back("the shop's wall shows without its sign");
    return faults;
}

class TourTest : public testing::TestWithParam<const char*> {
protected:
    void Look(Playtest& game, const std::string& screen, const std::string& name) {
        const std::string stop = fmt::format("{}-{}-{}", GetParam(), screen, name);
        std::vector<std::string> faults = LabelFaults();
        if (IsPictured(name)) {
            game.Begin();
            for (std::string& fault : PictureFaults(*Screenshot(game.engine().drawList()), name)) {
                faults.push_back(std::move(fault));
            }
        }
        for (const std::string& fault : faults) {
            if (reported_.insert(fault).second) ADD_FAILURE() << stop << ": " << fault;
        }
        if (const char* folder = std::getenv("VORL_TOUR_SHOTS")) {
            std::filesystem::create_directories(folder);
            RunCommands(game, fmt::format("shot \"{}/{}.png\"", folder, stop));
        }
    }

    std::set<std::string> reported_;
};

TEST_P(TourTest, EveryLabelIsLegibleOnTheScreenAndClearOfTheOthers) {
    std::vector<std::string> screens{kNarrowestScreen};
    if (GetParam() == kWordiest) {
        screens.insert(screens.end(), kOtherScreens.begin(), kOtherScreens.end());
    }
    if (std::ranges::find(kLongWordsBesideShort, std::string_view(GetParam())) !=
        kLongWordsBesideShort.end()) {
        screens.emplace_back(kFewestPixels);
    }
    if (std::ranges::find(kLongTitles, std::string_view(GetParam())) != kLongTitles.end()) {
        screens.emplace_back(kFullScreen);
    }
    if (const char* chosen = std::getenv("VORL_TOUR_SCREEN")) screens = {chosen};
    for (const std::string& screen : screens) {
        for (const auto& script : std::filesystem::directory_iterator(kTourScripts)) {
            WalkTour(script.path(), GetParam(), screen,
                     [&](Playtest& game, const std::string& stop) { Look(game, screen, stop); });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TourTest, testing::ValuesIn(kToured),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace vorl
