// Checks the game's own asset sources, rather than the baker.

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/scores.h"
#include "bake/text_table.h"
#include "engine/core/utf8.h"
#include "engine/resources/font.h"
#include "engine/resources/resources.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

// The tests here cover only the languages listed, so a new table must be added to be checked.
constexpr std::array kLanguages{"en", "zh-CHT", "fr", "de", "it", "ja", "ko", "pt", "ru", "es"};

using ContentTest = EngineTest;

// The path is relative, so the tests must run in the directory that holds "assets".
TextTable ReadLanguage(const std::string& code) {
    return ReadTextTable(Source::Read("assets/text/" + code + ".json"));
}

// Collects each placeholder from its opening brace up to, but without, the closing one: "{0} of
// {1}" gives "{0" and "{1". Being a set, it lets a translation reorder or repeat them.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(ContentTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const TextTable english = ReadLanguage("en");
    for (const std::string code : kLanguages) {
        const TextTable table = ReadLanguage(code);
        // This pass finds keys that the language lacks; the next one finds keys that English lacks
        // and compares placeholders.
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(table.contains(key)) << code << " lacks " << key;
        }
        for (const auto& [key, text] : table) {
            SCOPED_TRACE(code + " " + key);
            // A ".5" key switches the plural rule to the Russian one, unless it is part of a list.
            const std::string stem = key.substr(0, key.size() - 1);
            // With the stem "x.", the key "x.5" is a plural form if English has no "x.4", and
            // otherwise an entry of a list.
            const bool manyForm = key.ends_with(".5") && !english.contains(stem + "4");
            EXPECT_TRUE(!manyForm || code == "ru");
            // The extra plural form has no English counterpart, so "x.5" is measured against
            // English "x.2".
            const auto model = english.find(manyForm ? stem + "2" : key);
            // Must stop the test, as model is dereferenced below.
            ASSERT_NE(model, english.end());
            // The missions' counts of times switch to it by an empty third form.
            if (code == "ru" && key.ends_with(".3") && text.empty()) continue;
            EXPECT_EQ(Placeholders(text), Placeholders(model->second));
        }
    }
}

TEST_F(ContentTest, TheFontHasEveryCharacterOfEveryTextInBothCases) {
    std::string shown = "ÀÂÇÈÉÊËÎÏÔÙÛÜŸŒäößãõáíóúñìò¿¡«»…×€ЁёЙй";
    for (char letter = ' '; letter <= '~'; ++letter) shown += letter;
    for (const std::string code : kLanguages) {
        for (const auto& [key, text] : ReadLanguage(code)) shown += text;
    }
    std::erase(shown, '\n');
    // Capitals are added because a text shown in upper case can need letters that no table
    // contains.
    for (const char32_t code : DecodeUtf8(shown + ToUpper(shown))) {
        ASSERT_TRUE(Resources::font().glyphs.contains(code)) << EncodeUtf8({&code, 1});
    }
}

TEST_F(ContentTest, OneShotsArePaddedLoopsAreSeamlessAndNothingClips) {
    // A sixty-fourth of full scale.
    constexpr int kInaudibleStep = 512;
    std::vector<Source> sources;
    for (const char* folder : {"assets/sound", "assets/music"}) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            sources.push_back(Source::Read(file));
        }
    }

    std::set<std::vector<std::int16_t>> heard;
    // Names and loop lengths come from the sources, while the samples checked are those the game
    // loads under the same name.
    for (const Score& score : ReadScores(sources)) {
        SCOPED_TRACE(score.name);
        const AudioClip* clip = Resources::GetClip(score.name);
        ASSERT_TRUE(clip);
        const auto& samples = clip->samples;
        // Insertion fails if an earlier clip has exactly the same samples, so no two names may
        // share a sound.
        EXPECT_TRUE(heard.insert(samples).second);
        const auto extremes = std::ranges::minmax(samples);
        // The louder of the two directions counts. Negating the minimum happens in int, so even
        // -32768 does not overflow.
        EXPECT_THAT(std::max<int>(extremes.max, -extremes.min),
                    testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
        // When a loop repeats, its last sample is followed by its first, and a large step between
        // them would click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kInaudibleStep);

        const auto padding = std::lround(kClipPadding * clip->sampleRate);
        // True only if every sample in the last kClipPadding seconds is zero.
        const bool padded = std::count(samples.end() - padding, samples.end(), 0) == padding;
        // A loop of 0 marks a one-shot, which must end in that silence; in a loop it would be a
        // gap at every repeat.
        EXPECT_EQ(padded, score.loop == 0);
    }
}

}  // namespace
}  // namespace vorl
