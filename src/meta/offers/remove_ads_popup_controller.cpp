/*
 * Builds the popup that sells the no-ads product and keeps its price current while it is enabled.
 * The buy button only starts the purchase; the popup closes when the purchase event names this
 * product, through ClosePopup, which waits for the opening if need be.
 */
#include "meta/offers/remove_ads_popup_controller.h"

#include "meta/shop/store_caption.h"

namespace vorl {
namespace {

void BuildRemoveAdsPopup(SceneObject& root) {
    auto& popup = root.Add<RemoveAdsPopupController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 160,
                              .titleKey = "str.iap.noAds.header",
                              .onClose = Bind(popup, &RemoveAdsPopupController::BtnExitPressed)});
    AddOfferPicture(frame.left, 23, "ui/icon_no_ads_large", theme::kText, theme::kRed);
    AddLabel(frame.left, "Description",
             {.key = "str.iap.noAds.description",
              .position = {0, -25},
              .maxWidth = kPopupContentWidth,
              .wrap = true});
    // The caption is kept because the price takes the place of the text given here.
    popup.lblBtnBuyText =
        AddButton(frame.right, "BtnBuy",
                  {.position = {0, -57},
                   .key = "str.btn.buy",
                   .onClick = Bind(popup, &RemoveAdsPopupController::BtnBuyPressed)})
            .caption;
}

}  // namespace

void RemoveAdsPopupController::OnEnable() {
    ListenWhileEnabled(DataManager::OnIapPurchased,
                       [this](int product) { IapPurchaseFinished(product); });
    ListenWhileEnabled(DataManager::OnIapProductsReady, [this] { UpdateIapPrice(); });
    // The products may have been ready before the popup was enabled, and then no event would bring
    // the price.
    UpdateIapPrice();
}

void RemoveAdsPopupController::UpdateIapPrice() {
    StoreCaption::Of(IapIndex::NoAds).ShowOn(*lblBtnBuyText);
}

void RemoveAdsPopupController::IapPurchaseFinished(int iapIndex) {
    // Purchases of other products raise the same event and must leave this popup open.
    if (iapIndex == IapIndex::NoAds) ClosePopup();
}

Template RemoveAdsTemplate() {
    return {"RemoveAdsPopupController", BuildRemoveAdsPopup};
}

}  // namespace vorl
