/*
 * Builds an offer's two centred lines, coins above chests, and keeps them and the price on the buy
 * button up to date. AddLabels must come first, as it sets the handles that the other methods
 * follow. UpdateContents writes the numbers, and a label that changes its size calls back to refit
 * its group. The values are read from the data manager at each call, so they are as fresh as the
 * last call.
 */
#include "meta/offers/offer_labels.h"

#include "data/data_manager.h"
#include "framework/text/text_size_group.h"
#include "meta/shop/store_caption.h"

namespace vorl {
namespace {

constexpr float kRowPitch = 14;
constexpr float kGap = 3;

// The first child's width counts at its local scale. With a first child 10 wide at scale 1 and a
// second 40 wide, the group becomes 10 + 3 + 40 = 53 wide.
void FitToChildren(SceneObject& node) {
    const float first = node.child(0).rect().width() * node.child(0).localScale().x;
    node.rect().setSizeDelta({first + kGap + node.child(1).rect().width(), node.rect().height()});
}

}  // namespace

void OfferLabels::AddLabels(SceneObject& parent, float y, const PushButton& btnBuy) {
    lblBtnBuyText = btnBuy.caption;

    nodeCoinsTransform = AddBox(parent, "Coins", {0, y});
    const Image& coin = AddImage(*nodeCoinsTransform, "Coin", "ui/icon_coin", {0, 0}, theme::kGold);
    // The coin holds to the group's left edge and the amount to its right, so refitting the width
    // is enough to place both.
    coin.object().rect().setAnchor(anchor::kLeft).setPivot(anchor::kLeft);
    auto& amount = AddLabel(*nodeCoinsTransform, "Amount",
                            {.size = TextFontSize::Medium,
                             .color = theme::kGold,
                             .align = TextAligment::Right,
                             .maxWidth = 90,
                             .anchor = anchor::kRight});
    // Set only after both children exist, because the refit reads child 1. The callback captures
    // this, so the OfferLabels must stay in place for as long as its labels can resize.
    amount.textFieldDidResized = [this](TextFieldNew&) { TextFieldDidResizedCioins(); };

    nodeSpinsTransform = AddBox(parent, "Spins", {0, y - kRowPitch});
    auto& number = AddLabel(*nodeSpinsTransform, "Number",
                            {.color = theme::kGreen,
                             .align = TextAligment::Left,
                             .maxWidth = 14,
                             .anchor = anchor::kLeft});
    auto& word = AddLabel(*nodeSpinsTransform, "Word",
                          {.align = TextAligment::Right, .maxWidth = 94, .anchor = anchor::kRight});
    number.textFieldDidResized =
        word.textFieldDidResized = [this](TextFieldNew&) { TextFieldDidResizedSpins(); };
    // The count and its word read as one line.
    auto& line = nodeSpinsTransform->Add<TextSizeGroup>();
    line.Join(number);
    line.Join(word);
}

void OfferLabels::UpdateContents() const {
    const int spins = dm().specialOfferSpins();
    // The child indices rely on the order in which AddLabels added them: coin then amount, number
    // then word.
    nodeCoinsTransform->child(1).Get<TextFieldNew>().setNumber(dm().specialOfferCoins());
    nodeSpinsTransform->child(0).Get<TextFieldNew>().setNumber(spins);
    nodeSpinsTransform->child(1).Get<TextFieldNew>().setTextKey(
        dm().GetKeyWithPrefixForNumber("str.free.chest", spins));
}

void OfferLabels::UpdateIapPrice() {
    // Anything but the local offer, even no offer at all, falls to SpecialOffer. The index is kept
    // for the purchase, so the price shown and the product bought agree.
    productIndex_ = dm().specialOfferAvailable() == Offers::kLocalOffer ? dm().offerIndex()
                                                                        : IapIndex::SpecialOffer;
    StoreCaption::Of(productIndex_).ShowOn(*lblBtnBuyText);
}

void OfferLabels::TextFieldDidResizedCioins() const {
    FitToChildren(*nodeCoinsTransform);
}
void OfferLabels::TextFieldDidResizedSpins() const {
    FitToChildren(*nodeSpinsTransform);
}

}  // namespace vorl
