/*
 * Joins the closing rules of OfferPopup with the lines and price of OfferLabels, and adds a
 * countdown. The popup closes on SpecialOfferDisabled, not on the purchase itself.
 */
#include "meta/offers/special_offer_controller.h"

#include "meta/offers/offer_time_controller.h"

namespace vorl {
namespace {

void BuildSpecialOffer(SceneObject& root) {
    auto& popup = root.Add<SpecialOfferController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 176,
                              .titleKey = "str.offer.header",
                              .onClose = Bind(popup, &SpecialOfferController::BtnExitPressed)});
    AddOfferPicture(frame.left, 31, "ui/chest_large_open", kWhite, theme::kViolet);
    const auto& buy = AddButton(frame.right, "BtnBuy",
                                {.position = {0, -65},
                                 .key = "str.btn.buy",
                                 .color = theme::kViolet,
                                 .onClick = Bind(popup, &SpecialOfferController::BtnBuyPressed)});
    popup.AddLabels(frame.right, -10, buy);
    AddOfferCountdown(frame.left, {0, -42});
}

}  // namespace

void SpecialOfferController::OnEnable() {
    ListenWhileEnabled(DataManager::SpecialOfferDisabled, [this] { ClosePopup(); });
    ListenWhileEnabled(DataManager::OnIapProductsReady, [this] { UpdateIapPrice(); });
    // This also chooses the product that BtnBuyPressed buys, so it has to run before the button
    // can be pressed.
    UpdateIapPrice();
}

void SpecialOfferController::Prepare() {
    UpdateContents();
    // The offer may have ended before the popup came up. The opening has not played yet, so this
    // only records the wish, and ShowContent closes the popup afterwards.
    if (dm().specialOfferAvailable() == Offers::kNoOffer) ClosePopup();
}

Template SpecialOfferTemplate() {
    return {"SpecialOfferController", BuildSpecialOffer};
}

}  // namespace vorl
