#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screens/popups/popup.h"

namespace vorl {

/// The language picker. Choosing only moves the mark; nothing changes until it is applied.
class LanguageController : public Popup {
public:
    /// In the order of their buttons.
    static constexpr std::array kLanguages{
        Language::Eng, Language::Jap, Language::Chi, Language::Kor, Language::Fre,
        Language::Por, Language::Ger, Language::Rus, Language::Ita, Language::Spa};

    LanguageController() : Popup({.stopsSounds = true}) {}

    Handle<SceneObject> radioButton;
    std::array<Handle<SceneObject>, kLanguages.size()> lngButtons;

    void BtnLanguageDown(std::string_view language);
    void BtnApplyPressed();
    void BtnClosePressed() { HideContentAndClose(); }

protected:
    void Prepare() override { BtnLanguageDown(dm().currentLanguage()); }
    void OnBack() override { BtnClosePressed(); }

private:
    void UpdateRadioButton();

    std::string selectedLanguage_;
};

Template LanguageTemplate();

}  // namespace vorl
