#pragma once

#include <array>
#include <string_view>

#include "engine/core/keyed_table.h"

namespace vorl {

/// The game passes products around as these numbers.
struct IapIndex {
    enum : int { Pack0, Pack1, Pack2, Pack3, Pack4, Pack5, DoubleCoins, NoAds, SpecialOffer };
};

struct Product {
    int key;
    /// Its name at the store, after the application's identifier.
    std::string_view id;
    std::string_view nameKey;
    /// A coin pack's description takes the number of coins.
    std::string_view descriptionKey;
};

/// By `IapIndex`.
inline constexpr std::array<Product, 9> kProducts{{
    {IapIndex::Pack0, "coins0", "str.iap.pack0.header", "str.iap.pack.description"},
    {IapIndex::Pack1, "coins1", "str.iap.pack1.header", "str.iap.pack.description"},
    {IapIndex::Pack2, "coins2", "str.iap.pack2.header", "str.iap.pack.description"},
    {IapIndex::Pack3, "coins3", "str.iap.pack3.header", "str.iap.pack.description"},
    {IapIndex::Pack4, "coins4", "str.iap.pack4.header", "str.iap.pack.description"},
    {IapIndex::Pack5, "coins5", "str.iap.pack5.header", "str.iap.pack.description"},
    {IapIndex::DoubleCoins, "doublecoins", "str.iap.doubleCoins.header",
     "str.iap.doubleCoins.description"},
    {IapIndex::NoAds, "noads", "str.iap.noAds.header", "str.iap.noAds.description"},
    {IapIndex::SpecialOffer, "specialoffer", "str.iap.offer.header", "str.iap.offer.description"},
}};
static_assert(InKeyOrder(kProducts, 1 + IapIndex::SpecialOffer));

/// Null when there is no such product.
constexpr const Product* FindProduct(int iapIndex) {
    const bool listed = iapIndex >= 0 && iapIndex < static_cast<int>(kProducts.size());
    return listed ? &kProducts[iapIndex] : nullptr;
}

}  // namespace vorl
