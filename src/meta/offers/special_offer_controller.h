#pragma once

#include "meta/offers/offer_labels.h"
#include "meta/offers/offer_popup.h"

namespace vorl {

/// Sells the running offer. Buying it ends it, as its countdown does, and that closes the popup.
class SpecialOfferController : public OfferPopup, public OfferLabels {
public:
    void BtnBuyPressed() { dm().IapPurchase(productIndex(), true); }
    /// Nothing to do: the offer's end, which comes with its purchase, closes the popup.
    void IapPurchaseFinished(int /*iapIndex*/) {}

protected:
    void OnEnable() override;
    void Prepare() override;
};

Template SpecialOfferTemplate();

}  // namespace vorl
