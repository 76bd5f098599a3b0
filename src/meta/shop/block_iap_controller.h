#pragma once

#include "meta/offers/offer_labels.h"
#include "meta/shop/shop_card.h"
#include "screens/screen.h"

namespace vorl {

class ShopResourcesController;

/// One card of the coins list, which fills it in and acts on its button.
class BlockIapController : public Screen {
public:
    ShopCard card;
    /// The offer's card has none.
    Handle<TextFieldNew> lblDescription;
    Handle<PushButton> button;

    Handle<ShopResourcesController> rController;
    /// The card's `ShopResource`.
    int btnIndex = 0;

    void BtnDown() override { BtnDownPressed(); }
    void BtnDownPressed() const { screens().PlayButtonSound(); }
    void BtnBuyPressed() const;
};

/// Shows the running offer on its card.
class BlockOfferController : public Component, public OfferLabels {
protected:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateContents(); }
};

inline constexpr float kOfferCardPitch = 119;

/// For an amount of coins.
Template BlockCoinsTemplate();
/// For what takes a sentence to describe.
Template BlockNoCoinsTemplate();
Template BlockOfferTemplate();

}  // namespace vorl
