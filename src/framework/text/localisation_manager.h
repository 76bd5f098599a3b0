#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/resource.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// What the manager knows of a text mesh's font. A font table's row "x" picks the one named
/// "x data".
struct FontAsset {
    virtual ~FontAsset() = default;

    std::string name;
};

struct LanguageAsset {
    /// The system languages that it serves, as `Device::systemLanguage` names them.
    std::vector<std::string> languages;
    /// One font name a row. Optional.
    std::shared_ptr<const Resource> fontsAsset;
    /// The CSV table of keys and texts.
    std::shared_ptr<const Resource> textAsset;
    std::string languageName;

    bool operator==(const LanguageAsset&) const = default;
};

/// Translates the texts of text meshes and system popups from CSV tables, and picks their fonts.
/// The screens' labels use `Localisation` instead.
class LocalisationManager : public SingletonBehaviour<LocalisationManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;
    using Fonts = std::vector<std::shared_ptr<FontAsset>>;

    static inline Event<> OnLanguageChanged;

    /// The translation when `source` is a key, else `source`. It never makes a manager.
    static std::string LocalizedStringOrSource(std::string_view source);

    LanguageAsset defaultLanguageAsset;
    std::vector<LanguageAsset> otherLanguagesAssets;
    Fonts fontsData;

    /// The key itself when the table lacks it.
    std::string GetTextByKey(std::string_view key);
    /// Of two rows with one key the first counts.
    const Texts& allTexts();

    /// The default language's table, unless the template sets another.
    const std::shared_ptr<const Resource>& keysFile() const { return keysFile_; }
    void setKeysFile(std::shared_ptr<const Resource> file);

    /// A language that no asset serves gets the default one.
    void ChangeLanguage(std::string_view language);
    const std::string& currentLanguageAssetLanguageName() const { return current_.languageName; }
    const std::vector<std::string>& currentLanguageAssetLanguages() const {
        return current_.languages;
    }

    const Fonts& defaultLanguageFonts();
    /// Font i stands in for font i of the default language.
    const Fonts& currentLanguageFonts() const { return currentFonts_; }
    /// A short list is padded with its last font; an empty one stands for the default fonts.
    void setCurrentLanguageFonts(Fonts fonts);

protected:
    void OnWake() override;

private:
    const LanguageAsset& AssetFor(std::string_view language) const;
    Fonts FontsListedIn(const Resource& table) const;

    std::shared_ptr<const Resource> keysFile_;
    std::optional<Texts> allTexts_;
    LanguageAsset current_;
    Fonts defaultFonts_;
    Fonts currentFonts_;
};

}  // namespace vorl
