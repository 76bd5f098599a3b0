/*
 * Runs the baker's readers, atlas packer and synthesiser on short sources written in the tests,
 * without asset files. Malformed sources must fail with a message that gives the place and the
 * cause. Well-formed ones are followed through to pixels, table entries, samples or notes, and
 * compared with values that can be worked out from the source text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/atlas_packer.h"
#include "bake/scores.h"
#include "bake/text_table.h"

namespace vorl {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// Picks the reader by extension and drops its result, as the caller only looks at what is thrown.
// The last branch takes both ".sound" and ".tune".
void Parse(const Source& source) {
    const auto extension = source.path.extension();
    if (extension == ".art") {
        ReadArt({&source, 1});
    } else if (extension == ".font") {
        ReadFont({&source, 1}, {});
    } else if (extension == ".json") {
        ReadTextTable(source);
    } else {
        ReadScores({&source, 1});
    }
}

Score ReadScore(const Source& source) {
    return ReadScores({&source, 1}).at(0);
}

TEST(BakeTest, AnErrorNamesItsFileLineAndCause) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a.art:3: frame 2 is 1 wide", "@a\n## ##\n## #"},
        {"a.art:3: this row has 1 frames", "@a\n# #\n#"},
        {"a.art:3: 'x' has no colour", "// note\n@a\n#x"},
        {"a.art:3: a is taken by a.art:1", "@a\n#\n@a\n#"},
        {"a.art:1: this sprite has no pixels", "@a\n@b\n#"},
        {"a.art:1: pixels before", "#"},
        {"a.art:1: expected 'color", "color x 12345g"},
        {"a.art:1: 'nan' is not a number", "@a pivot=0,nan\n#"},
        {"a.art:1: the border is larger", "@a border=1,0,1,0\n#"},
        {"a.font:1: expected a height and 2", "glyphs 0 A\n# #"},
        {"a.font:1: 'B' is not drawn", "alias A=B"},
        {"a.json:2: k is defined twice", "{\"k\": \"a\",\n\"k\": \"b\"}"},
        {"a.json:2: the string is not closed", "{\n\"k\": \"a\n}"},
        {"a.json:1: expected '\"'", "{\"k\": 1}"},
        {"a.json:1: \\u takes four", "{\"k\": \"\\u12"},
        {"a.sound:1: '../a' is not", "@../a\nsine a4"},
        {"a.sound:2: unknown wave", "@a\nharp a4"},
        {"a.sound:2: unknown option 'size'", "@a\nsine a4 size=1"},
        {"a.sound:2: '0' is not a number", "@a\nsine 0>a4"},
        {"a.tune:3: a bar of 3 steps", "@a\nvoice v sine a4\nv x x x"},
        {"a.tune:3: there is no note to hold", "@a\nvoice v sine a4\nv . -"},
        {"a.tune:2: 2 bars do not fill 3",
         "@a\nvoice v sine a4\nvoice w sine a4\nv x | x\nw x | x | x"},
    };
    for (const auto& [message, text] : cases) {
        // The part before the first colon becomes the path: "a.art:3: ..." gives "a.art", whose
        // extension then selects the reader in Parse.
        const Source source{message.substr(0, message.find(':')), text};
        EXPECT_THAT([&] { Parse(source); }, ThrowsMessage<std::runtime_error>(StartsWith(message)));
    }
}

TEST(BakeTest, EveryFrameReachesTheAtlasInsideACopyOfItsEdge) {
    // Sprite "a" has two frames of 2 by 2 side by side, then, after a blank line, one of a single
    // pixel. The note between the two rows does not split the frames.
    std::string text =
        "color r ff000080\n@a pivot=0,1 border=1,0,0,1\nr# o+\n// note\n.- #r\n\n+\n";
    // Enough to fill several shelves.
    text += "@wide\n";
    for (const char letter : std::string("#+-or")) text += std::string(400, letter) + "\n\n";
    const Source source{"a.art", text};
    const auto sprites = ReadArt({&source, 1});
    ASSERT_EQ(sprites.at(0).frames.size(), 3u);
    // The second frame is "o+" over "#r", so its lower right pixel is the "r" defined as ff000080,
    // with an alpha of 128.
    EXPECT_EQ(sprites[0].frames[1].at(1, 1), (Pixel{255, 0, 0, 128}));

    // Going through Encode and Decode checks the stored form along with the packing.
    const BakedAtlas atlas = BakedAtlas::Decode(PackAtlas(sprites, {}).Encode());
    // Pivot and border are given once for the sprite, and the last frame must carry them too.
    EXPECT_EQ(atlas.sprites.at("a")[2].pivot, Vec2(0, 1));
    EXPECT_EQ(atlas.sprites.at("a")[2].border.top, 1);
    const Picture sheet{atlas.width, atlas.height, atlas.pixels};
    for (const SpriteArt& sprite : sprites) {
        for (std::size_t i = 0; i < sprite.frames.size(); ++i) {
            const AtlasRegion at = atlas.sprites.at(sprite.name).at(i).region;
            // Runs one pixel past the region on each side, where clamping expects the nearest edge
            // pixel. For a frame 2 wide, x from -1 to 2 must show columns 0, 0, 1, 1.
            for (int y = -1; y <= at.height; ++y) {
                for (int x = -1; x <= at.width; ++x) {
                    ASSERT_EQ(sheet.at(at.x + x, at.y + y),
                              sprite.frames[i].at(std::clamp(x, 0, at.width - 1),
                                                  std::clamp(y, 0, at.height - 1)));
                }
            }
        }
    }
}

TEST(BakeTest, TextEscapesAreRead) {
    // The raw string hands the backslashes to the reader as they are, while in the expected value
    // C++ has already resolved them.
    EXPECT_EQ(ReadTextTable({"a.json", R"({"a": "1\n\"\u00e9\\", "b": ""})"}),
              (TextTable{{"a", "1\n\"é\\"}, {"b", ""}}));
}

TEST(BakeTest, ARecipeSoundsAtItsPitchAndPeak) {
    const AudioClip clip = Synthesise(ReadScore({"a.sound", "@a peak=0.5\nsine a4 len=1 gain=9"}));
    int cycles = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        // A sine rises through zero once per cycle, so one second of a4 gives about 440. The
        // silent padding adds none.
        if (clip.samples[i - 1] <= 0 && clip.samples[i] > 0) ++cycles;
    }
    EXPECT_NEAR(cycles, 440, 1);
    // Half of 32767 in spite of gain=9: the recipe's peak decides the loudness of the clip.
    EXPECT_NEAR(std::ranges::max(clip.samples), 16383, 50);
    EXPECT_NEAR(clip.length(), 1 + kClipPadding, 1e-4);
}

TEST(BakeTest, ATuneHoldsNotesAndRepeatsItsShorterVoices) {
    const Score score = ReadScore({"a.tune",
                                   "@a tempo=120\nvoice a sine a4\nvoice b noise 50\n"
                                   "a . bb3 | - . c#4 .\nb x"});
    EXPECT_EQ(score.loop, 4);
    std::vector<std::array<double, 3>> notes;
    for (const Note& note : score.notes) {
        notes.push_back({std::round(note.pitch.from), note.start, note.length});
    }
    // At tempo 120 a bar lasts 2 seconds, however many steps divide it. The first bar has two
    // steps of 1, so bb3 starts at 1; the second has four of 0.5, where "-" holds bb3 until 2.5
    // and c#4 starts at 3. Voice b has one bar and is played again at 2 to fill the loop of 4.
    // Notes are listed voice by voice, not by time.
    EXPECT_EQ(notes, (decltype(notes){{233, 1, 1.5}, {277, 3, 0.5}, {50, 0, 2}, {50, 2, 2}}));
}

}  // namespace
}  // namespace vorl
