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
#include <set>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "engine/render/screenshot.h"
#include "engine/resources/font.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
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
    bool oneLine;
};

SeenLabel Measure(const Text& text) {
    const Font& font = Resources::font();
    const SceneObject& object = text.object();
    const float em = text.fontSize() * std::abs(object.worldPose().scale.y);
    const Rect bounds = object.findRect()->worldBounds();
    const Vec2 margin = Vec2(0.125f, font.lineHeight - font.capHeight) * em / 2.0f;
    const bool detailed = std::ranges::any_of(
        DecodeUtf8(text.text()), [](char32_t code) { return code >= kFirstDetailedGlyph; });

    const SceneObject* sheet = &object;
    while (!sheet->Find<ClipRect>() && !sheet->parent()->Find<Canvas>()) sheet = sheet->parent();
    return {
        fmt::format("{} \"{}\" (em {:.2f})", PathOf(*object.parent()), text.text(), em),
        Rect::FromCorners(bounds.min() + margin, bounds.max() - margin),
        em >= (detailed ? kLeastIdeographEm : kLeastLetterEm),
        sheet,
        object.parent(),
        text.fontSize(),
        em,
        text.text().find('\n') == std::string::npos && bounds.height < 2 * font.lineHeight * em};
}

/// In one size preset and one row of a sheet, and either the same part of like objects (the titles
/// of a row of cards, the captions of a row of tabs) or side by side under one parent (a card's
/// pair of captions).
bool StandTogether(const SeenLabel& a, const SeenLabel& b) {
    return a.sheet == b.sheet && a.presetSize == b.presetSize && a.oneLine && b.oneLine &&
           std::abs(a.ink.center().y - b.ink.center().y) < kLevel &&
           (a.label->name() == b.label->name() || a.label->parent() == b.label->parent());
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
        SeenLabel label = Measure(*text);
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
            if (StandTogether(label, other) &&
                std::abs(label.em - other.em) > kSameSize * std::max(label.em, other.em)) {
                faults.push_back(label.description + " is not the size of " + other.description);
            }
            if (other.sheet != label.sheet || !InksMeet(other.ink, label.ink)) continue;
            faults.push_back(label.description + " overlaps " + other.description);
        }
        seen.push_back(std::move(label));
    }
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
