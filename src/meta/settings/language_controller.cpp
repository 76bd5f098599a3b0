/*
 * Builds the language picker and runs its choice. A press on a language button stores the language
 * in selectedLanguage_, moves the one mark to that button and has the labels drawn in that
 * language ahead of the decision. Only the apply button writes the choice to the data manager, and
 * then it closes the popup. Prepare goes through the same path as a press, with the current
 * language, so the mark and the selection agree from the start.
 */
#include "meta/settings/language_controller.h"

#include <algorithm>

#include "framework/text/text_size_group.h"

namespace vorl {
namespace {

constexpr Vec2 kButtonSize{63, 21};
constexpr float kColumnX = 33;
constexpr float kFirstRowY = 52;
constexpr float kRowStep = 24;

SceneObject& AddRadioMark(SceneObject& button) {
    SceneObject& mark =
        AddPanel(button, "Mark", "ui/outline", {0, 0}, kButtonSize + Vec2(4, 4), theme::kGreen)
            .object();
    // Half the button is 31.5 by 10.5, so the disc and the tick sit at 28.5, 9.5, just inside its
    // corner.
    const Vec2 corner = kButtonSize / 2.0f - Vec2(3, 1);
    AddPanel(mark, "Disc", "ui/badge", corner, {11, 11}, theme::kGreen);
    AddImage(mark, "Tick", "ui/tick", corner, theme::kInk);
    return mark;
}

void BuildLanguage(SceneObject& root) {
    using Picker = LanguageController;
    auto& popup = root.Add<Picker>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 192,
                              .titleKey = "str.languages.header",
                              .onClose = Bind(popup, &Picker::BtnClosePressed)});
    // The languages' names read at one size.
    auto& names = root.Add<TextSizeGroup>();
    for (int i = 0; i < std::ssize(Picker::kLanguages); ++i) {
        const std::string language(Picker::kLanguages[i]);
        const bool left = i % 2 == 0;
        const int row = i / 2;
        // Even indices go left and odd ones right. Index 5 is in row 2 on the right, at 33, 4.
        const Vec2 position{left ? -kColumnX : kColumnX,
                            kFirstRowY - kRowStep * static_cast<float>(row)};
        popup.lngButtons[i] =
            AddButton(left ? frame.left : frame.right, "Btn_" + language,
                      {.position = position,
                       .size = kButtonSize,
                       .key = "str.language." + language,
                       .color = theme::kStone,
                       .onClick = [&popup, language] { popup.BtnLanguageDown(language); }})
                .object();
        names.Join(*popup.lngButtons[i]->Get<PushButton>().caption);
    }
    popup.radioButton = AddRadioMark(*popup.lngButtons[0]);
    AddButton(frame.right, "BtnApply",
              {.position = {0, -72},
               .key = "str.btn.apply",
               .icon = "ui/icon_check",
               .onClick = Bind(popup, &Picker::BtnApplyPressed)});
}

}  // namespace

void LanguageController::BtnLanguageDown(std::string_view language) {
    selectedLanguage_ = language;
    UpdateRadioButton();
    // Applied, every label shows it at once.
    DataManager::DrawLanguageAhead(language);
}

void LanguageController::UpdateRadioButton() {
    const auto* chosen = std::ranges::find(kLanguages, selectedLanguage_);
    // A language that is not in the list leaves the mark where it was.
    if (chosen == kLanguages.end()) return;
    // The offset from the button is saved and put back, so that the mark sits on the new parent
    // just as it did on the old one.
    const Vec2 place = radioButton->rect().anchoredPosition();
    radioButton->setParent(lngButtons[chosen - kLanguages.begin()]);
    radioButton->rect().setAnchoredPosition(place);
}

void LanguageController::BtnApplyPressed() {
    dm().setCurrentLanguage(selectedLanguage_);
    BtnClosePressed();
}

Template LanguageTemplate() {
    return {"LanguageController", BuildLanguage};
}

}  // namespace vorl
