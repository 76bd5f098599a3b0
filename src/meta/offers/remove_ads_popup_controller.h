#pragma once

#include "meta/offers/offer_popup.h"

namespace vorl {

/// Offers the no-ads product after a run.
class RemoveAdsPopupController : public OfferPopup {
public:
    Handle<TextFieldNew> lblBtnBuyText;

    void BtnBuyPressed() { dm().IapPurchase(IapIndex::NoAds, false); }
    void UpdateIapPrice();
    void IapPurchaseFinished(int iapIndex);

protected:
    void OnEnable() override;
};

Template RemoveAdsTemplate();

}  // namespace vorl
