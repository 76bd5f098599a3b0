// Labels of every size preset, in each script the game writes, on the narrowest, the usual and the
// widest screen, on a tall one, and on a phone's and a 4K display's. VORL_SPECIMEN=FOLDER saves the
// pictures there.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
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

/// Words in Latin, Cyrillic, Chinese, Japanese and Korean letters, a sheet each: a name whose
/// ideographs are dense, and the hub's tabs, whose Hangul stacks a final consonant under its vowel.
constexpr std::array kWords{"str.char.name.1", "str.tab.shop", "str.tab.arcade"};
constexpr std::array kLanguages{"en", "ru", "zh-CHT", "ja", "ko"};
/// The tabs' words beside the Latin ones they are weighed against.
constexpr std::array kTabLanguages{"en", "zh-CHT", "ja", "ko"};
constexpr std::size_t kLatin = 0;
/// From the fewest screen pixels to the canvas unit to the most.
constexpr std::array kScreens{"366x854", "432x1008",  "480x854",
                              "640x854", "1080x1920", "1215x2160"};
/// From the top of the left column, then of the right one; on the tabs' sheets the first runs
/// across the top of both.
constexpr std::array kPresets{TextFontSize::Big, TextFontSize::Medium, TextFontSize::Small,
                              TextFontSize::SuperSmall};
/// Syllables of the texts that differ only in the short bar of ㅏ or ㅓ beside the stem.
constexpr std::array<std::pair<const char*, const char*>, 8> kTickedPairs{{{"아", "이"},
                                                                           {"사", "시"},
                                                                           {"가", "기"},
                                                                           {"마", "미"},
                                                                           {"바", "비"},
                                                                           {"방", "빙"},
                                                                           {"아", "어"},
                                                                           {"상", "성"}}};
constexpr Pixel kInk{255, 255, 255, 255};
constexpr Pixel kBackground{0, 0, 0, 255};

// Screen pixels to the em below which a glyph, drawn with a whole pixel to its texel, outgrows
// its em: the alphabets are drawn 8 texels to the em, the other scripts 10 or more.
constexpr float kLeastLetterEm = 8;
constexpr float kLeastIdeographEm = 10;
constexpr char32_t kFirstDetailedGlyph = 0x3040;
constexpr char32_t kFirstIdeograph = 0x4e00;
constexpr char32_t kLastIdeograph = 0x9fff;
/// Where glyphs are drawn from their outlines, they start from the face's own weight, whose strokes
/// are about a tenth of an em against the letters' 0.18, as its heavier weights join strokes in
/// some glyphs and not in others. A line's glyphs then all grow by as many pixels, the most that
/// every one of them takes before gaps hold it back, so that the line keeps one weight: kana come
/// to 0.53 (アーケード at 14 and 37 pixels to the em, on 366x854) to 1.0 of the letters, Hangul to
/// 0.49 (상점 at 14, on 366x854, where a pixel is a large share of its strokes and 상 takes no
/// growth whole) to 0.80.
constexpr float kLeastWeightBesideLetters = 0.49f;
/// Ideographs mostly keep the face's own weight: a glyph with N level strokes above one another
/// cannot have strokes of w em and gaps of g em where N * w + (N - 1) * g > 1, and 鷹 has about a
/// dozen. 貓頭鷹 comes to 0.41 of the letters at 61 pixels to the em, and 0.43 to 0.64 at the
/// others.
constexpr float kLeastIdeographWeightBesideLetters = 0.41f;

bool IsIdeographic(const std::string& text) {
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t code) {
        return code >= kFirstIdeograph && code <= kLastIdeograph;
    });
}

Vec2 ScreenSize(const char* screen) {
    char* rest = nullptr;
    const float width = std::strtof(screen, &rest);
    return {width, std::strtof(rest + 1, nullptr)};
}

/// Ink within a rectangle of canvas space, top row first.
struct InkPatch {
    int width = 0;
    int height = 0;
    std::vector<bool> inked;
    /// How many pixels are neither ink nor the black behind it.
    int halfLit = 0;

    bool at(int x, int y) const { return inked[y * width + x]; }
    int InkedRows() const {
        int rows = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y)) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
    /// The columns and rows from the first ink to the last.
    Vec2 Extent() const {
        int left = width;
        int right = -1;
        int top = height;
        int bottom = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!at(x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return right < 0 ? Vec2(0) : Vec2(right - left + 1, bottom - top + 1);
    }
    /// The lengths of the runs of ink along each row and down each column.
    std::vector<int> Runs() const {
        std::vector<int> runs;
        const auto walk = [&](int lines, int length, auto inked) {
            for (int line = 0; line < lines; ++line) {
                int run = 0;
                for (int i = 0; i <= length; ++i) {
                    if (i < length && inked(line, i)) {
                        ++run;
                    } else if (run > 0) {
                        runs.push_back(std::exchange(run, 0));
                    }
                }
            }
        };
        walk(height, width, [&](int y, int x) { return at(x, y); });
        walk(width, height, [&](int x, int y) { return at(x, y); });
        return runs;
    }
    /// How wide strokes are on average, in pixels: as a long stroke has an edge on each side, twice
    /// the ink over the length of its edges.
    float StrokeWeight() const {
        int area = 0;
        int edges = 0;
        const auto clear = [&](int x, int y) {
            return x < 0 || y < 0 || x >= width || y >= height || !at(x, y);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!at(x, y)) continue;
                ++area;
                edges += clear(x - 1, y) + clear(x + 1, y) + clear(x, y - 1) + clear(x, y + 1);
            }
        }
        return edges > 0 ? 2.0f * static_cast<float>(area) / static_cast<float>(edges) : 0;
    }
};

InkPatch Patch(const Texture& picture, const Rect& area) {
    const Vec2 low = glm::max(Canvas::ToScreen(area.min()), Vec2(0));
    const Vec2 high =
        glm::min(Canvas::ToScreen(area.max()), Vec2(picture.width(), picture.height()));
    InkPatch patch;
    const int left = static_cast<int>(low.x);
    const int bottom = static_cast<int>(low.y);
    patch.width = std::max(0, static_cast<int>(high.x) - left);
    patch.height = std::max(0, static_cast<int>(high.y) - bottom);
    for (int row = 0; row < patch.height; ++row) {
        // From the top.
        const int y = bottom + patch.height - 1 - row;
        for (int x = left; x < left + patch.width; ++x) {
            const Pixel pixel = picture.pixel(x, picture.height() - 1 - y);
            patch.inked.push_back(pixel == kInk);
            if (pixel != kInk && pixel != kBackground) ++patch.halfLit;
        }
    }
    return patch;
}

struct Specimen {
    std::size_t preset;
    /// Of `kLanguages`, or of the syllables of `kTickedPairs`: first, then second.
    std::size_t word;
    std::string text;
    bool detailed = false;
    float em = 0;
    /// Around the label, by a quarter em.
    InkPatch ink;
    /// Within the label's lines, and a quarter em to either side.
    InkPatch own;
    /// The screen pixels to the em that the letters take, where they outgrow the em; else the em.
    float lettersEm = 0;
};

struct Sheet {
    float pixelsPerUnit = 0;
    std::vector<Specimen> specimens;
};

enum class Content { Words, Pairs };

/// Lays out a specimen of a preset's block, the index of its word, its text and the top of its
/// line, and returns the line's height.
using AddSpecimen =
    std::function<float(std::size_t block, std::size_t word, const std::string& text, Vec2 at)>;

/// Each language's word for the key. The name's blocks stand in two columns, two in each. The
/// tabs' words are wider, so their first block runs across the top, and the others stand in two
/// columns under it.
void LayWords(const char* key, const AddSpecimen& add) {
    std::vector<std::string> words;
    const std::span<const char* const> languages =
        key == kWords[0] ? std::span<const char* const>(kLanguages) : kTabLanguages;
    for (const char* language : languages) {
        Localisation::SetLanguage(language);
        words.push_back(Localisation::GetText(key));
    }
    Localisation::SetLanguage("en");
    const bool across = key != kWords[0];
    float acrossTop = 0;
    std::array<float, 2> columnTop{};
    for (std::size_t block = 0; block < kPresets.size(); ++block) {
        const bool first = across && block == 0;
        const std::size_t column = !across ? block / 2 : block == 1 ? 0 : 1;
        float& lineTop = first ? acrossTop : columnTop[column];
        const float x = first ? 0 : column == 0 ? -40 : 40;
        for (std::size_t word = 0; word < words.size(); ++word) {
            lineTop -= add(block, word, words[word], {x, lineTop});
        }
        lineTop -= 8;
        if (first) columnTop = {acrossTop, acrossTop};
    }
}

/// Two rows of syllables for each preset, the two of a pair side by side.
void LayPairs(const AddSpecimen& add) {
    constexpr std::size_t kPerRow = kTickedPairs.size() / 2;
    float lineTop = 0;
    for (std::size_t block = 0; block < kPresets.size(); ++block) {
        const float step = Canvas::viewSize().x / (2 * kPerRow + 1);
        for (std::size_t pair = 0; pair < kTickedPairs.size(); ++pair) {
            const float x = step * (static_cast<float>(2 * (pair % kPerRow)) - kPerRow + 0.5f);
            const auto [first, second] = kTickedPairs[pair];
            add(block, 2 * pair, first, {x, lineTop});
            const float height = add(block, 2 * pair + 1, second, {x + step, lineTop});
            if (pair % kPerRow == kPerRow - 1) lineTop -= height;
        }
    }
}

/// For words, each preset is a block of lines, one for each language. For
/// pairs, each preset has two rows of syllables, a pair beside each other.
Sheet DrawSheet(const char* screenName, Content content, const char* key = kWords[0]) {
    const Vec2 screen = ScreenSize(screenName);
    Playtest game({.scenes = GameScenes, .screenSize = screen});
    RunCommands(game, "set vorl.ktst 13\nuntil MainMenuController");

    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.Add<Canvas>().sortingOrder = 1000;
    AddVeil(sheet, "Veil", kBlack);
    SceneObject& top = sheet.AddChild("Top");
    top.rect().setAnchoredPosition({0, Canvas::viewSize().y / 2 - 6});

    std::vector<std::pair<Specimen, Handle<TextFieldNew>>> laid;
    // Returns the line's height, with a quarter em between lines, as glyphs that outgrow their em
    // would otherwise reach into the next line's quarter em around it.
    const auto add = [&](std::size_t block, std::size_t word, const std::string& text, Vec2 at) {
        TextFieldNew& label =
            AddLabel(top, "Specimen", {.text = text, .size = kPresets[block], .color = kWhite});
        const float em = label.textComponent->fontSize();
        const float height = em * (Resources::font().lineHeight + 0.25f);
        label.object().rect().setAnchoredPosition({at.x, at.y - height / 2});
        const auto codes = DecodeUtf8(text);
        laid.push_back({{block, word, text,
                         std::ranges::any_of(
                             codes, [](char32_t code) { return code >= kFirstDetailedGlyph; })},
                        label});
        return height;
    };
    if (content == Content::Words) {
        LayWords(key, add);
    } else {
        LayPairs(add);
    }
    game.RunFrames();
    const auto picture = Screenshot(game.engine().drawList());
    if (const char* folder = std::getenv("VORL_SPECIMEN")) {
        std::filesystem::create_directories(folder);
        WriteBytes(fmt::format("{}/{}-{}.png", folder, content == Content::Words ? key : "pairs",
                               screenName),
                   picture->EncodePng());
    }

    Sheet drawn{screen.y / Canvas::viewSize().y};
    for (auto& [specimen, label] : laid) {
        const Text& text = *label->textComponent;
        specimen.em =
            text.fontSize() * std::abs(text.object().worldPose().scale.y) * drawn.pixelsPerUnit;
        const Rect bounds = text.object().findRect()->worldBounds();
        const Vec2 margin(specimen.em / 4 / drawn.pixelsPerUnit);
        specimen.ink =
            Patch(*picture, Rect::FromCorners(bounds.min() - margin, bounds.max() + margin));
        specimen.own = Patch(*picture, Rect::FromCorners(bounds.min() - Vec2(margin.x, 0),
                                                         bounds.max() + Vec2(margin.x, 0)));
        specimen.lettersEm =
            std::max(1.0f, Resources::font().GetGlyph(U'O').DrawnAt(specimen.em).ratio) *
            specimen.em;
        drawn.specimens.push_back(std::move(specimen));
    }
    return drawn;
}

/// A screen, and the text key of the words on its sheet.
class LabelWordsTest : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(LabelWordsTest, EveryPresetKeepsEachStrokeOfEachScript) {
    const auto [screen, key] = GetParam();
    const Sheet sheet = DrawSheet(screen, Content::Words, key);
    std::map<std::size_t, float> latinWeight;
    for (const Specimen& specimen : sheet.specimens) {
        if (specimen.word == kLatin) {
            latinWeight[specimen.preset] = specimen.ink.StrokeWeight();
        }
    }
    for (const Specimen& specimen : sheet.specimens) {
        SCOPED_TRACE(fmt::format("\"{}\" at {} pixels to the em", specimen.text, specimen.em));
        EXPECT_GE(specimen.em, specimen.detailed ? kLeastIdeographEm : kLeastLetterEm);
        // The capitals, or the ideographs, stand about one em high, or as high as the letters
        // where those outgrow it.
        EXPECT_NEAR(specimen.ink.InkedRows(), specimen.lettersEm * 0.9f,
                    specimen.lettersEm * 0.25f);
        EXPECT_EQ(specimen.ink.halfLit, 0);

        const std::vector<int> runs = specimen.ink.Runs();
        ASSERT_FALSE(runs.empty());
        if (!specimen.detailed) {
            // Drawn evenly, every stroke that is one texel wide is as wide as the thinnest, and
            // the next wider one is twice as wide. A word is in one script.
            const int thinnest = std::ranges::min(runs);
            std::set<int> uneven;
            for (const int run : runs) {
                if (run != thinnest && run < 2 * thinnest) uneven.insert(run);
            }
            EXPECT_THAT(uneven, testing::IsEmpty()) << "the thinnest stroke is " << thinnest;
            continue;
        }
        // Glyphs drawn from their outlines at their own size have strokes of any width.
        const float share = IsIdeographic(specimen.text) ? kLeastIdeographWeightBesideLetters
                                                         : kLeastWeightBesideLetters;
        EXPECT_GE(specimen.ink.StrokeWeight(), share * latinWeight.at(specimen.preset))
            << "beside Latin's " << latinWeight.at(specimen.preset);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelWordsTest,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kWords)),
                         [](const auto& info) {
                             std::string name = fmt::format("{}_{}", std::get<0>(info.param),
                                                            std::get<1>(info.param));
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

class LabelSizesTest : public testing::TestWithParam<const char*> {};

TEST_P(LabelSizesTest, NoSyllableLosesTheBarThatTellsItFromAnother) {
    const Sheet sheet = DrawSheet(GetParam(), Content::Pairs);
    for (std::size_t i = 0; i + 1 < sheet.specimens.size(); i += 2) {
        const Specimen& first = sheet.specimens[i];
        const Specimen& second = sheet.specimens[i + 1];
        EXPECT_NE(first.ink.inked, second.ink.inked)
            << first.text << " and " << second.text << " look the same at " << first.em
            << " pixels to the em";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelSizesTest, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param); });

TEST(LabelSizesOrderTest, NoLabelIsDrawnSmallerWhereTheScreenGivesItMorePixels) {
    std::vector<Sheet> sheets;
    for (const char* screen : kScreens) sheets.push_back(DrawSheet(screen, Content::Words));
    std::ranges::stable_sort(sheets, {}, &Sheet::pixelsPerUnit);
    for (std::size_t i = 1; i < sheets.size(); ++i) {
        const Sheet& fewer = sheets[i - 1];
        const Sheet& more = sheets[i];
        if (more.pixelsPerUnit <= fewer.pixelsPerUnit) continue;
        for (std::size_t j = 0; j < more.specimens.size(); ++j) {
            // The area that its ink spans.
            const Vec2 before = fewer.specimens[j].own.Extent();
            const Vec2 after = more.specimens[j].own.Extent();
            EXPECT_GE(after.x * after.y, before.x * before.y)
                << "\"" << more.specimens[j].text << "\" is " << before.x << "x" << before.y
                << " at " << fewer.specimens[j].em << " pixels to the em, but " << after.x << "x"
                << after.y << " at " << more.specimens[j].em;
        }
    }
}

}  // namespace
}  // namespace vorl
