// Labels of every size preset, in each script the game writes, on the narrowest, the usual and the
// widest screen, and on a tall one. VORL_SPECIMEN=FOLDER saves the pictures there.

#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/render/screenshot.h"
#include "engine/resources/files.h"
#include "engine/resources/font.h"
#include "engine/resources/localisation.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "framework/widgets/widgets.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

/// One word in Latin, Cyrillic, Chinese, Japanese and Korean letters; the ideographs are dense.
constexpr const char* kWord = "str.char.name.1";
constexpr std::array kLanguages{"en", "ru", "zh-CHT", "ja", "ko"};
constexpr std::array kScreens{"366x854", "480x854", "640x854", "432x1008"};
/// Left column first, from the top.
constexpr std::array kPresets{TextFontSize::Big, TextFontSize::Small, TextFontSize::Medium,
                              TextFontSize::SuperSmall};
constexpr Pixel kInk{255, 255, 255, 255};
constexpr Pixel kBackground{0, 0, 0, 255};

// Screen pixels to the em below which a glyph, drawn with a whole pixel to its texel, outgrows
// its em: the alphabets are drawn 8 texels to the em, the other scripts 10 or more.
constexpr float kLeastLetterEm = 8;
constexpr float kLeastIdeographEm = 10;
constexpr char32_t kFirstDetailedGlyph = 0x3040;

struct Specimen {
    Handle<TextFieldNew> label;
    bool detailed;
};

std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (const char* language : kLanguages) {
        Localisation::SetLanguage(language);
        words.push_back(Localisation::GetText(kWord));
    }
    Localisation::SetLanguage("en");
    return words;
}

/// Each preset is a block of lines, one for each language, in one of two columns.
std::vector<Specimen> Lay(SceneObject& sheet) {
    const std::vector<std::string> words = Words();
    std::vector<Specimen> specimens;
    float top[2] = {0, 0};
    for (std::size_t block = 0; block < kPresets.size(); ++block) {
        const int column = static_cast<int>(block / 2);
        for (const std::string& word : words) {
            TextFieldNew& label = AddLabel(
                sheet, "Specimen", {.text = word, .size = kPresets[block], .color = kWhite});
            const float height = label.textComponent->fontSize() * Resources::font().lineHeight;
            label.object().rect().setAnchoredPosition(
                {column == 0 ? -40 : 40, top[column] - height / 2});
            top[column] -= height;
            const auto codes = DecodeUtf8(word);
            specimens.push_back({label, std::ranges::any_of(codes, [](char32_t code) {
                                     return code >= kFirstDetailedGlyph;
                                 })});
        }
        top[column] -= 8;
    }
    return specimens;
}

/// How many rows of the picture hold ink within a rectangle of canvas space.
int InkedRows(const Texture& picture, const Rect& area) {
    const Vec2 low = Canvas::ToScreen(area.min());
    const Vec2 high = Canvas::ToScreen(area.max());
    int rows = 0;
    for (int y = std::max(0, static_cast<int>(low.y)); y < std::min<int>(picture.height(), high.y);
         ++y) {
        for (int x = std::max(0, static_cast<int>(low.x));
             x < std::min<int>(picture.width(), high.x); ++x) {
            if (picture.pixel(x, picture.height() - 1 - y) == kInk) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

/// The lengths of the runs of ink along each row and down each column within a rectangle of
/// canvas space, and how many of its pixels are neither ink nor the black behind it.
struct Strokes {
    std::vector<int> runs;
    int halfLit = 0;
};

Strokes MeasureStrokes(const Texture& picture, const Rect& area) {
    const Vec2 low = glm::max(Canvas::ToScreen(area.min()), Vec2(0));
    const Vec2 high =
        glm::min(Canvas::ToScreen(area.max()), Vec2(picture.width(), picture.height()));
    const int left = static_cast<int>(low.x);
    const int right = static_cast<int>(high.x);
    const int bottom = static_cast<int>(low.y);
    const int top = static_cast<int>(high.y);
    const auto inked = [&](int x, int y) {
        return picture.pixel(x, picture.height() - 1 - y) == kInk;
    };
    Strokes strokes;
    const auto walk = [&](int lines, int length, auto at) {
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            for (int i = 0; i <= length; ++i) {
                if (i < length && at(line, i)) {
                    ++run;
                } else if (run > 0) {
                    strokes.runs.push_back(std::exchange(run, 0));
                }
            }
        }
    };
    walk(top - bottom, right - left, [&](int row, int i) { return inked(left + i, bottom + row); });
    walk(right - left, top - bottom,
         [&](int column, int i) { return inked(left + column, bottom + i); });
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = picture.pixel(x, picture.height() - 1 - y);
            if (pixel != kInk && pixel != kBackground) ++strokes.halfLit;
        }
    }
    return strokes;
}

class LabelSizesTest : public testing::TestWithParam<const char*> {};

TEST_P(LabelSizesTest, EveryPresetKeepsEachStrokeOfEachScript) {
    char* rest = nullptr;
    const Vec2 screen{std::strtof(GetParam(), &rest), std::strtof(rest + 1, nullptr)};
    Playtest game({.scenes = GameScenes, .screenSize = screen});
    RunCommands(game, "set vorl.ktst 13\nuntil MainMenuController");

    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.Add<Canvas>().sortingOrder = 1000;
    AddVeil(sheet, "Veil", kBlack);
    SceneObject& top = sheet.AddChild("Top");
    top.rect().setAnchoredPosition({0, Canvas::viewSize().y / 2 - 6});
    const std::vector<Specimen> specimens = Lay(top);
    game.RunFrames();
    const auto picture = Screenshot(game.engine().drawList());
    if (const char* folder = std::getenv("VORL_SPECIMEN")) {
        std::filesystem::create_directories(folder);
        WriteBytes(fmt::format("{}/labels-{}.png", folder, GetParam()), picture->EncodePng());
    }

    const float pixelsPerUnit = screen.y / Canvas::viewSize().y;
    for (const Specimen& specimen : specimens) {
        const Text& text = *specimen.label->textComponent;
        SCOPED_TRACE(fmt::format("\"{}\" at {}", text.text(), text.fontSize()));
        const float em =
            text.fontSize() * std::abs(text.object().worldPose().scale.y) * pixelsPerUnit;
        EXPECT_GE(em, specimen.detailed ? kLeastIdeographEm : kLeastLetterEm);
        // The capitals, or the ideographs, stand about one em high.
        const Rect bounds = text.object().findRect()->worldBounds();
        EXPECT_NEAR(InkedRows(*picture, bounds), em * 0.9f, em * 0.25f);

        // Drawn evenly, every stroke that is one texel wide is as wide as the thinnest, and the
        // next wider one is twice as wide; no edge is half lit. A word is in one script.
        const Vec2 margin(em / 4 / pixelsPerUnit);
        const Strokes strokes = MeasureStrokes(
            *picture, Rect::FromCorners(bounds.min() - margin, bounds.max() + margin));
        ASSERT_FALSE(strokes.runs.empty());
        const int thinnest = std::ranges::min(strokes.runs);
        std::set<int> uneven;
        for (const int run : strokes.runs) {
            if (run != thinnest && run < 2 * thinnest) uneven.insert(run);
        }
        EXPECT_THAT(uneven, testing::IsEmpty()) << "the thinnest stroke is " << thinnest;
        EXPECT_EQ(strokes.halfLit, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelSizesTest, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param); });

}  // namespace
}  // namespace vorl
