/*
 * Checks CSV splitting, quoting and saving on plain strings and files, then drives a language
 * manager built over small tables. The fixture writes those tables as assets and loads them by
 * name before it hands them to the manager. The tests switch languages and compare the texts, the
 * font names and what a listener hears.
 */
#include "framework/text/localisation_manager.h"

#include "framework/text/csv_reader.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using Row = std::vector<std::string>;

TEST(CsvReaderTest, SplitsARowByTheDialectsRules) {
    // A closing comma or carriage return stays in the last field. Quote, comma, quote stands for a
    // comma in the text, while a quote without a partner keeps the comma after it from splitting.
    const std::pair<std::string, Row> cases[] = {
        {"", {}},
        {",a,,b", {"", "a", "", "b"}},
        {"k,v,", {"k", "v,"}},
        {"k,v\r", {"k", "v\r"}},
        {R"(k,x","y)", {"k", "x,y"}},
        {R"(say ""hi"" now,b)", {R"(say "hi" now)", "b"}},
        {R"(a",b)", {R"(a",b)"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
}

TEST(CsvReaderTest, EveryShortMixOfCommasAndQuotesReadsBackAsWritten) {
    Row texts{",", "\"", "x"};
    // The list grows while it is walked, in order of length, so the first text of six characters
    // ends the loop after 3 + 9 + 27 + 81 + 243 = 363 texts. Each text is copied because push_back
    // may move the elements.
    for (std::size_t i = 0; texts[i].size() <= 5; ++i) {
        const std::string text = texts[i];
        ASSERT_THAT(CSVReader::SplitCsvLine("k," + CSVReader::GetJsonStringWithCsvFormat(text)),
                    ElementsAre("k", text));
        for (const char next : {',', '"', 'x'}) texts.push_back(text + next);
    }
}

TEST(CsvReaderTest, TheGridDropsCommentsAndHasASpareColumnAndRow) {
    const auto none = std::nullopt;
    // The outer index is the column. The comment row vanishes without widening the grid, while the
    // blank line keeps its row: 2 + 1 columns by 3 + 1 rows.
    EXPECT_EQ(CSVReader::SplitCsvGrid("a\nx,y,[@comment]\n\nb,c"),
              (CsvGrid{{"a", none, "b", none}, {none, none, "c", none}, {none, none, none, none}}));
}

class LocalisationManagerTest : public AssetTest {
protected:
    std::shared_ptr<Resource> Table(const std::string& name, std::string_view text) {
        PutFile(name + ".csv", text);
        return Resource::Load(name);
    }

    LocalisationManager& AddManager() {
        const auto build = [this](SceneObject& root) {
            auto& manager = root.Add<LocalisationManager>();
            for (const char* name : {"thin data", "bold data", "round data"}) {
                manager.fontsData.emplace_back(std::make_shared<FontAsset>())->name = name;
            }
            // The first row for "hi" wins, and rows without a value or a key are left out, so one
            // text remains.
            manager.defaultLanguageAsset = {
                {"English"},
                Table("fonts", "thin\nunknown\nbold"),
                Table("en", "hi,Hello%tag_comma%%tag_line%you\nhi,Later\nbare\n,no key"),
                "English"};
            manager.otherLanguagesAssets = {
                {{"German", "Dutch"}, Table("round", "round"), Table("de", "hi,Hallo"), "Deutsch"},
                {{"Korean"}, Table("none", "unknown"), nullptr, "Korean"}};
        };
        return Instantiate({"Texts", build}).Get<LocalisationManager>();
    }

    static Row FontNames(const LocalisationManager& manager) {
        Row names;
        for (const auto& font : manager.currentLanguageFonts()) names.push_back(font->name);
        return names;
    }
};

TEST_F(LocalisationManagerTest, TheHookTranslatesKeysOnlyWhenThereIsAManager) {
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("hi"), "hi");
    EXPECT_EQ(World::current().objectCount(), 0);

    EXPECT_EQ(AddManager().allTexts().size(), 1);
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("hi"), "Hello,\nyou");
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("bare"), "bare");
}

TEST_F(LocalisationManagerTest, AnotherLanguageSwapsTextsAndFontsAndIsAnnouncedOnce) {
    LocalisationManager& manager = AddManager();
    Row heard;
    // Reading a text inside the listener shows that the new table is in place before the event is
    // raised.
    manager.Listen(manager.OnLanguageChanged, [&] { heard.push_back(manager.GetTextByKey("hi")); });

    // An unknown language falls back to English, which is already current, and Dutch shares its
    // tables with German, so neither adds an entry to the list.
    manager.ChangeLanguage("Finnish");
    manager.ChangeLanguage("German");
    manager.ChangeLanguage("Dutch");
    EXPECT_THAT(FontNames(manager), ElementsAre("round data", "round data"));

    // Without a text table the key itself comes back, and without a known font the default ones
    // stand.
    manager.ChangeLanguage("Korean");
    EXPECT_THAT(FontNames(manager), ElementsAre("thin data", "bold data"));
    manager.ChangeLanguage("Finnish");
    EXPECT_THAT(heard, ElementsAre("Hallo", "hi", "Hello,\nyou"));
}

TEST_F(LocalisationManagerTest, ASavedTableLoadsAndAFailedSaveIsAnError) {
    CSVReader::SaveCSV({{"b", "2"}, {"a", "1"}}, PutFile("saved.csv", "old,row"));
    EXPECT_EQ(Resource::Load("saved")->text, "b,2\na,1\n");
    EXPECT_THROW(CSVReader::SaveCSV({}, assets / "no/folder.csv"), std::runtime_error);
    EXPECT_THROW(CSVReader::SaveLineToCSV("k", "v", "../../out"), std::invalid_argument);
}

}  // namespace
}  // namespace vorl
