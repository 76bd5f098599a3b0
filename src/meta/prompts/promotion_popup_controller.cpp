/*
 * Builds the promotion popup, writes the number of free chests into its sentence just before it is
 * shown, and keeps the link button's icon and caption centred as a pair.
 */
#include "meta/prompts/promotion_popup_controller.h"

#include "meta/prompts/prompt_frame.h"

namespace vorl {
namespace {

constexpr float kIconGap = 2;

void BuildPromotionPopup(SceneObject& root) {
    using Promotion = PromotionPopupController;
    auto& popup = root.Add<Promotion>();
    const PromptFrame frame =
        AddPromptFrame(popup, {.titleKey = "str.promotion.header",
                               .picture = "ui/icon_gift_large",
                               .pictureColor = theme::kViolet,
                               .onClose = Bind(popup, &Promotion::BtnExitPressed)});
    popup.lblDescription = frame.description;

    SceneObject& face = *AddButton(frame.right, "BtnOpenLink",
                                   {.position = {0, kPromptButtonsY},
                                    .color = theme::kViolet,
                                    .onClick = Bind(popup, &Promotion::BtnOpenLinkPressed)})
                             .content;
    popup.iconBtnOpenLink = AddImage(face, "Icon", "ui/icon_heart", {0, 0}, theme::kInk).object();
    popup.lblBtnOpenLink =
        AddLabel(face, "Caption", {.key = "str.btn.follow", .color = theme::kInk, .maxWidth = 104});
}

}  // namespace

void PromotionPopupController::Prepare() {
    const int chests = dm().followChests();
    lblDescription->SetParams({chests});
    // The key depends on the count, because the wording changes with the number.
    lblDescription->setTextKey(dm().GetKeyWithPrefixForNumber("str.chests", chests));
    lblBtnOpenLink->textFieldDidResized = [this](TextFieldNew& label) { SetFollowIcon(label); };
    // The callback answers only later changes of size, so the first placing is done by hand.
    SetFollowIcon(*lblBtnOpenLink);
}

void PromotionPopupController::SetFollowIcon(TextFieldNew& label) {
    ScreenRect& icon = iconBtnOpenLink->rect();
    // With an icon 12 wide and a caption 40 wide, total is 54. The icon's centre goes to (12 - 54)
    // / 2 = -21 and the caption's to (54 - 40) / 2 = 7, so the pair spans -27 to 27 with the gap
    // of 2 between them.
    const float total = label.width() + icon.width() + kIconGap;
    icon.setX((icon.width() - total) / 2);
    label.object().rect().setX((total - label.width()) / 2);
}

Template PromotionPopupTemplate() {
    return {"PromotionPopupController", BuildPromotionPopup};
}

}  // namespace vorl
