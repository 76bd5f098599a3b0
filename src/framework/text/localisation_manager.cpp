/*
 * Looks up translations in the CSV table of the chosen language and keeps the matching list of
 * fonts. The table is parsed at the first lookup, and the result is kept until another table is
 * set. Waking starts with the default language; ChangeLanguage then picks an asset, swaps the
 * table and its fonts, and tells the listeners last, so that they already read the new texts.
 */
#include "framework/text/localisation_manager.h"

#include <algorithm>

#include "framework/core/string_ext.h"
#include "framework/text/csv_reader.h"

namespace vorl {
namespace {

constexpr std::string_view kLineTag = "%tag_line%";
constexpr std::string_view kCommaTag = "%tag_comma%";
constexpr const char* kFontSuffix = " data";

LocalisationManager::Texts ParseTexts(std::string_view table) {
    LocalisationManager::Texts texts;
    const CsvGrid grid = CSVReader::SplitCsvGrid(table);
    for (std::size_t row = 0; row < grid[0].size(); ++row) {
        const std::string key = grid[0][row].value_or("");
        if (key.empty()) continue;

        // Column 1 exists here: a key that is not empty comes from a row with at least one field,
        // and the grid has one column more than that.
        const std::string text = grid[1][row].value_or("");
        // Only rows with a text are stored, so a key whose first row is empty can still get its
        // text from a later one.
        if (texts.contains(key)) {
            CustomDebug::LogError("KEY ALLREADY EXISTS = " + key);
        } else if (text.empty()) {
            CustomDebug::LogWarning("Null ref in key : " + key);
        } else {
            // The tags stand for characters that would otherwise end the row or the field:
            // a%tag_comma%b becomes a,b.
            texts[key] = ReplaceAll(ReplaceAll(text, kLineTag, "\n"), kCommaTag, ",");
        }
    }
    return texts;
}

}  // namespace

std::string LocalisationManager::LocalizedStringOrSource(std::string_view source) {
    LocalisationManager* manager = InstanceIfExist();
    return manager ? manager->GetTextByKey(source) : std::string(source);
}

std::string LocalisationManager::GetTextByKey(std::string_view key) {
    const Texts& texts = allTexts();
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(key) : found->second;
}

const LocalisationManager::Texts& LocalisationManager::allTexts() {
    // The optional tells a table not yet parsed from one without texts, so an empty table is not
    // parsed at every lookup.
    if (!allTexts_) allTexts_ = keysFile_ ? ParseTexts(keysFile_->text) : Texts();
    return *allTexts_;
}

void LocalisationManager::setKeysFile(std::shared_ptr<const Resource> file) {
    if (file == keysFile_) return;
    keysFile_ = std::move(file);
    // References that allTexts returned earlier end here.
    allTexts_.reset();
}

void LocalisationManager::ChangeLanguage(std::string_view language) {
    const LanguageAsset& chosen = AssetFor(language);
    // Two languages that one asset serves count as the same, so switching between them raises no
    // event.
    if (chosen == current_) return;

    current_ = chosen;
    setKeysFile(chosen.textAsset);
    if (chosen.fontsAsset) setCurrentLanguageFonts(FontsListedIn(*chosen.fontsAsset));
    OnLanguageChanged.Raise();
}

const LocalisationManager::Fonts& LocalisationManager::defaultLanguageFonts() {
    const LanguageAsset& asset = defaultLanguageAsset;
    // An empty list is not kept as final: the next call looks the fonts up again.
    if (defaultFonts_.empty() && asset.textAsset && asset.fontsAsset) {
        defaultFonts_ = FontsListedIn(*asset.fontsAsset);
    }
    return defaultFonts_;
}

void LocalisationManager::setCurrentLanguageFonts(Fonts fonts) {
    const Fonts& defaults = defaultLanguageFonts();
    // After this, the padding below has a last font to copy whenever it runs. With three default
    // fonts, A and B become A, B, B; a longer list is not cut.
    if (fonts.empty()) fonts = defaults;
    while (fonts.size() < defaults.size()) fonts.push_back(fonts.back());
    currentFonts_ = std::move(fonts);
}

void LocalisationManager::OnWake() {
    current_ = defaultLanguageAsset;
    currentFonts_ = defaultLanguageFonts();
    // A table that was set before waking is kept.
    if (!keysFile_) setKeysFile(current_.textAsset);
    SingletonBehaviour::OnWake();
}

const LanguageAsset& LocalisationManager::AssetFor(std::string_view language) const {
    const auto serves = [language](const LanguageAsset& asset) {
        return std::ranges::find(asset.languages, language) != asset.languages.end();
    };
    // The default asset goes first, so it wins when another one lists the same language.
    if (serves(defaultLanguageAsset)) return defaultLanguageAsset;
    const auto other = std::ranges::find_if(otherLanguagesAssets, serves);
    return other == otherLanguagesAssets.end() ? defaultLanguageAsset : *other;
}

LocalisationManager::Fonts LocalisationManager::FontsListedIn(const Resource& table) const {
    Fonts fonts;
    for (const std::string& row : CSVReader::SplitCsvGridByRows(table.text)) {
        const auto match = std::ranges::find_if(
            fontsData, [&](const auto& font) { return font && font->name == row + kFontSuffix; });
        // A row that names no font in fontsData adds nothing to the list.
        if (match != fontsData.end()) fonts.push_back(*match);
    }
    return fonts;
}

}  // namespace vorl
