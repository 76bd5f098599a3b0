#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/language.h"
#include "engine/core/event.h"

namespace vorl {

struct Font;

/// The chosen language, and the texts whose form depends on it.
class LanguageChoice {
public:
    struct LanguageEntry {
        std::string_view name;
        /// Of its `Localisation` table.
        std::string_view code;
    };
    static constexpr std::array<LanguageEntry, 10> languages{{
        {Language::Eng, "en"},
        {Language::Chi, "zh-CHT"},
        {Language::Fre, "fr"},
        {Language::Ger, "de"},
        {Language::Ita, "it"},
        {Language::Jap, "ja"},
        {Language::Kor, "ko"},
        {Language::Por, "pt"},
        {Language::Rus, "ru"},
        {Language::Spa, "es"},
    }};

    /// With the new language's name.
    static inline Event<std::string> OnLanguageChanged;

    /// A `Language` name. At first it is the device's, when the game speaks that.
    const std::string& currentLanguage();
    /// Any other text than a `Language` name is ignored.
    void setCurrentLanguage(std::string_view name);
    /// Begins to draw the glyphs of a language that the player may choose next.
    static void DrawLanguageAhead(std::string_view name);

    const Font& activeFont();
    void setActiveFont(const Font& font) { activeFont_ = &font; }
    /// The font resource that suits the language's script.
    std::string_view activeFontPath() const { return activeFontPath_; }
    void UpdateActiveFont();

    /// A countdown of `tm` seconds, in its two largest units.
    std::string TimeToString(int tm) const;
    /// The key of the plural form for `number`: the prefix and ".1", ".2" or ".5".
    std::string GetKeyWithPrefixForNumber(std::string_view keyPrefix, int number) const;

protected:
    /// Switches the texts to the current language, and answers its code.
    std::string_view ApplyLanguage();

private:
    std::string currentLanguage_;
    std::string_view activeFontPath_;
    const Font* activeFont_ = nullptr;
};

}  // namespace vorl
