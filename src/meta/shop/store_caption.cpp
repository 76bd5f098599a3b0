/*
 * Ownership is tested before price, so a bought product reads as purchased even while the store
 * still quotes a price for it; putting the result on a label is a separate step.
 */
#include "meta/shop/store_caption.h"

#include "data/data_manager.h"

namespace vorl {

StoreCaption StoreCaption::Of(int iapIndex) {
    if ((iapIndex == IapIndex::DoubleCoins && dm().rcDoubleCoinsPurchased()) ||
        (iapIndex == IapIndex::NoAds && dm().rcNoAdsPurchased())) {
        return {.textKey = "str.btn.purchased", .owned = true};
    }
    if (const auto price = dm().IapPrice(iapIndex))
        return {.textKey = "str.btn.buy.money", .args = {*price}};
    return {.textKey = "str.btn.buy"};
}

void StoreCaption::ShowOn(TextFieldNew& label) const {
    label.SetParams(args);
    label.setTextKey(textKey);
}

}  // namespace vorl
