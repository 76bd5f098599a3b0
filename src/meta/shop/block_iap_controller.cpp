/*
 * Builds three kinds of card for the coins list on the frame, title and button that BuildBlock
 * gives them. A press goes through BtnBuyPressed to the list's controller with the card's index,
 * so whoever instantiates a card has to set rController and btnIndex before its button can be
 * pressed. The offer's card carries a second component, which keeps its price up to date.
 */
#include "meta/shop/block_iap_controller.h"

#include "meta/offers/offer_time_controller.h"
#include "meta/shop/shop_resources_controller.h"

namespace vorl {
namespace {

constexpr float kDescriptionY = 48;

BlockIapController& BuildBlock(SceneObject& root, float pitch, Color frameColor) {
    auto& block = root.Add<BlockIapController>();
    block.card = BuildCard(root, pitch, frameColor);
    block.button = AddCardButton(root, Bind(block, &BlockIapController::BtnBuyPressed));
    return block;
}

void BuildCoins(SceneObject& root) {
    BlockIapController& block = BuildBlock(root, kCardPitch, theme::kStone);
    block.lblDescription = AddLabel(root, "Description",
                                    {.position = {0, kDescriptionY},
                                     .color = theme::kGold,
                                     .maxWidth = kCardContentWidth,
                                     .anchor = anchor::kBottom});
}

void BuildNoCoins(SceneObject& root) {
    BlockIapController& block = BuildBlock(root, kCardPitch, theme::kStone);
    block.lblDescription = AddCardDescription(root, kDescriptionY);
}

// Title, icon and colours are fixed here, while the other two builders leave title and icon to the
// list. lblDescription stays null on this card.
void BuildOffer(SceneObject& root) {
    const BlockIapController& block = BuildBlock(root, kOfferCardPitch, theme::kViolet);
    block.card.title->setTextKey("str.iap.offer.header");
    block.card.title->setColor(theme::kViolet);
    block.card.SetIcon("ui/pack_4", kWhite);
    block.button->setColor(theme::kViolet);

    root.Add<BlockOfferController>().AddLabels(root, -4, *block.button);
    AddOfferCountdown(root, {0, -32});
}

}  // namespace

void BlockIapController::BtnBuyPressed() const {
    rController->btnBuyIAPPressed(btnIndex);
}

// Products may become ready while the card is on show, hence the listener; the direct call covers
// those that were ready before.
void BlockOfferController::OnEnable() {
    ListenWhileEnabled(DataManager::OnIapProductsReady, [this] { UpdateIapPrice(); });
    UpdateIapPrice();
}

Template BlockCoinsTemplate() {
    return {"BlockIap", BuildCoins};
}
Template BlockNoCoinsTemplate() {
    return {"BlockIap", BuildNoCoins};
}
Template BlockOfferTemplate() {
    return {"BlockIap", BuildOffer};
}

}  // namespace vorl
