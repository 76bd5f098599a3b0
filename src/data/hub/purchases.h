#pragma once

#include <optional>
#include <string>

#include "data/hub/offers.h"
#include "data/saved.h"
#include "engine/core/event.h"
#include "services/store/products.h"

namespace vorl {

/// Buying with real money, and what that has bought. Products go by `IapIndex`; a local offer is
/// sold as the pack of its `offerIndex`, bought as an offer.
class Purchases {
public:
    /// With the product, after it has been granted.
    static inline Event<int> OnIapPurchased;
    /// The store has listed its products: prices may have changed.
    static inline Event<> OnIapProductsReady;

    /// Counts as owning the no-ads product.
    bool removeAds = false;

    /// The loading overlay is up until the store answers. One purchase runs at a time.
    void IapPurchase(int iapIndex, bool specialOffer);
    /// Nothing while the store is not ready or does not list the product.
    std::optional<std::string> IapPrice(int iapIndex) const;
    std::string IapNameKey(int iapIndex) const;
    std::string IapDescriptionKey(int iapIndex) const;

    bool rcNoAdsPurchased() const { return removeAds || Saved::kNoAds.Get(); }
    /// True hides the banner at once.
    void setRcNoAdsPurchased(bool purchased);
    bool rcDoubleCoinsPurchased() const { return Saved::kDoubleCoins.Get(); }
    void setRcDoubleCoinsPurchased(bool purchased) { Saved::kDoubleCoins.Set(purchased); }

    /// The coins in a pack from 0 to 5.
    int PackOfCoinsValue(int pack) const;
    int rcPackOfCoinsValue0() const { return PackOfCoinsValue(0); }
    int rcPackOfCoinsValue1() const { return PackOfCoinsValue(1); }
    int rcPackOfCoinsValue2() const { return PackOfCoinsValue(2); }
    int rcPackOfCoinsValue3() const { return PackOfCoinsValue(3); }
    int rcPackOfCoinsValue4() const { return PackOfCoinsValue(4); }
    int rcPackOfCoinsValue5() const { return PackOfCoinsValue(5); }

protected:
    void OpenStore();

private:
    struct Order {
        int product = 0;
        /// As it was when the purchase began: it may expire while the store is asking.
        std::optional<Offers::Offer> offer;
    };

    void FinishPurchase(bool paid);
    void Grant(const Order& order);

    std::optional<Order> order_;
};

}  // namespace vorl
