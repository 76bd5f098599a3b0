/*
 * Remembers the chosen language and answers for what depends on it: the text table, the font path,
 * plural keys and countdown texts. The name is read on first use from the saved value, or else
 * from the device, and is then kept in memory. A change is stored first, then the texts are
 * switched, then the font is renewed, and listeners hear of it last.
 */
#include "data/hub/language_choice.h"

#include "data/saved.h"
#include "engine/core/utf8.h"
#include "engine/device/device.h"
#include "engine/resources/localisation.h"
#include "engine/resources/resources.h"
#include "framework/text/format_text.h"
#include "framework/text/text_field_new.h"

namespace vorl {
namespace {

/// Empty for a language that the game does not speak.
std::string_view CodeOf(std::string_view name) {
    for (const auto& language : LanguageChoice::languages) {
        if (language.name == name) return language.code;
    }
    return {};
}

// The match ignores case. The answer views a name from the table rather than the local `system`,
// so it stays valid after the return.
std::string_view DeviceLanguage() {
    const std::string system = ToUpper(Device::current().systemLanguage);
    for (const auto& language : LanguageChoice::languages) {
        if (ToUpper(language.name) == system) return language.name;
    }
    return Language::Eng;
}

std::string_view FontPathOf(std::string_view name) {
    if (name == Language::Chi || name == Language::Jap) return "Fonts/pixel_ch-Regular";
    return name == Language::Kor ? "Fonts/pixel_kr-Regular" : "Fonts/pixel-Regular";
}

/// For languages that have three plural forms.
std::string_view SlavicPluralSuffix(int number) {
    // The teens are tested first because their last digit would mislead: 11 and 112 take ".5",
    // while 21 takes ".1" and 22 takes ".2". Zero and negative numbers fall through to ".5".
    const int lastTwo = number % 100;
    const int last = number % 10;
    if (lastTwo >= 11 && lastTwo <= 19) return ".5";
    if (last == 1) return ".1";
    return last >= 2 && last <= 4 ? ".2" : ".5";
}

}  // namespace

const std::string& LanguageChoice::currentLanguage() {
    if (currentLanguage_.empty()) {
        currentLanguage_ = Saved::kLanguage.Get();
        if (currentLanguage_.empty()) currentLanguage_ = DeviceLanguage();
        // A saved name that is no longer in the table also ends up here, so the name kept always
        // has a code.
        if (CodeOf(currentLanguage_).empty()) currentLanguage_ = Language::Eng;
        Saved::kLanguage.Set(currentLanguage_);
        // This asks for `currentLanguage` again. The name must already be set by now, or the two
        // would call each other without end.
        UpdateActiveFont();
    }
    return currentLanguage_;
}

void LanguageChoice::setCurrentLanguage(std::string_view name) {
    // The comparison is with the saved name, so choosing the same language again raises no event.
    if (Saved::kLanguage.Get() == name || CodeOf(name).empty()) return;
    currentLanguage_ = name;
    Saved::kLanguage.Set(currentLanguage_);
    ApplyLanguage();
    UpdateActiveFont();
    OnLanguageChanged.Raise(currentLanguage_);
}

void LanguageChoice::DrawLanguageAhead(std::string_view name) {
    if (const std::string_view code = CodeOf(name); !code.empty()) DrawLabelsAhead(code);
}

std::string_view LanguageChoice::ApplyLanguage() {
    const std::string_view code = CodeOf(currentLanguage());
    Localisation::SetLanguage(code);
    DrawLabelsAhead();
    return code;
}

const Font& LanguageChoice::activeFont() {
    // Every script is baked into one font, which all three paths name.
    if (!activeFont_) activeFont_ = &Resources::font();
    return *activeFont_;
}

void LanguageChoice::UpdateActiveFont() {
    activeFontPath_ = FontPathOf(currentLanguage());
    // The next `activeFont` call fetches the font anew. A font given through `setActiveFont` is
    // dropped here as well.
    activeFont_ = nullptr;
}

std::string LanguageChoice::TimeToString(int tm) const {
    const int hours = tm / 3600;
    // 3725 seconds give 1 hour and 2 minutes, and the remaining 5 seconds are not shown.
    const int minutes = tm / 60 % 60;
    const int seconds = tm % 60;
    if (hours > 0) return LocalisedText("str.time.next.h", {hours, minutes});
    if (minutes > 0) return LocalisedText("str.time.next.m", {minutes, seconds});
    return LocalisedText("str.time.next.s", {seconds});
}

std::string LanguageChoice::GetKeyWithPrefixForNumber(std::string_view keyPrefix,
                                                      int number) const {
    std::string key(keyPrefix);
    const std::string manyKey = key + ".5";
    // A text under ".5" marks a language with three plural forms; an empty one counts as absent.
    // For 21 such a language gets ".1", and the others get ".2".
    if (Localisation::HasKey(manyKey) && !Localisation::GetText(manyKey).empty()) {
        return key.append(SlavicPluralSuffix(number));
    }
    return key.append(number == 1 ? ".1" : ".2");
}

}  // namespace vorl
