#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// Offers free chests for following the game. There is no link to follow yet, so nothing asks for
/// this popup, and it always answers that the link was not pressed.
class PromotionPopupController : public AfterRunPopup {
public:
    PromotionPopupController() : AfterRunPopup({.stopsSounds = true}) {}

    Handle<TextFieldNew> lblDescription, lblBtnOpenLink;
    Handle<SceneObject> iconBtnOpenLink;

    void BtnExitPressed() { CloseAndAnswer(false); }
    void BtnOpenLinkPressed() {}
    void ClosePopup(bool /*disable*/) { BtnExitPressed(); }

    /// Centres the link button's icon and label as a pair.
    void SetFollowIcon(TextFieldNew& label);

protected:
    void Prepare() override;
    void OnBack() override { BtnExitPressed(); }
};

Template PromotionPopupTemplate();

}  // namespace vorl
