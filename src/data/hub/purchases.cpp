/*
 * Carries a purchase from the request to the grant. `IapPurchase` notes the order and asks the
 * store, whose answer reaches `FinishPurchase`. That clears the order and, when it was paid,
 * grants the goods before raising `OnIapPurchased`.
 */
#include "data/hub/purchases.h"

#include <array>
#include <utility>

#include "data/data_manager.h"
#include "data/hub_screens.h"
#include "services/ads/advertising_manager.h"
#include "services/services.h"
#include "services/store/store.h"

namespace vorl {
namespace {

Store& store() {
    return *Services::current().store;
}

void ShowOverlay(bool show) {
    if (HubScreens* screens = HubScreens::Find()) screens->ShowLoadingOverlay(show);
}

}  // namespace

void Purchases::OpenStore() {
    store().Initialize([](bool ready) {
        if (ready) OnIapProductsReady.Raise();
    });
}

void Purchases::IapPurchase(int iapIndex, bool specialOffer) {
    // An order in place means that the store has yet to answer, so a second request is dropped.
    if (order_) return;
    DataManager& hub = HubOf(*this);
    // Noted before the store is asked, because `FinishPurchase` grants nothing without an order.
    order_ = {.product = iapIndex};
    // The special offer product takes the global offer whatever the flag says. A pack takes the
    // local offer only when the flag is set.
    if (iapIndex == IapIndex::SpecialOffer) {
        order_->offer = hub.GlobalOffer();
    } else if (specialOffer && iapIndex <= IapIndex::Pack5) {
        order_->offer = hub.ShownLocalOffer();
    }
    Saved::kBuyingOffer.Set(specialOffer);
    ShowOverlay(true);

    const bool started =
        store().Purchase(iapIndex, [hub = Handle<DataManager>(hub)](PurchaseResult result) {
            // The handle is tested because the hub may be gone when the answer comes.
            if (hub) hub->FinishPurchase(result == PurchaseResult::Purchased);
        });
    if (started) {
        AdvertisingManager::Instance()->HideBanner();
    } else {
        // Takes the normal way out, so the order, the saved flag and the overlay are all reset.
        FinishPurchase(false);
    }
}

void Purchases::FinishPurchase(bool paid) {
    // Emptied first, so a repeated answer finds no order and a listener may start a new purchase.
    const std::optional<Order> order = std::exchange(order_, std::nullopt);
    Saved::kBuyingOffer.Set(false);
    ShowOverlay(false);
    if (!paid || !order) return;
    Grant(*order);
    OnIapPurchased.Raise(order->product);
    if (HubScreens* screens = HubScreens::Find()) screens->PlayBuySound();
}

void Purchases::Grant(const Order& order) {
    DataManager& hub = HubOf(*this);
    // Tested before the product: a pack bought as an offer pays the offer's coins and spins, not
    // the pack's value.
    if (order.offer) {
        hub.ChangeCoinsCountBy(order.offer->coins, true);
        hub.setFreeSpins(hub.freeSpins() + order.offer->spins);
        hub.EndOffer(*order.offer);
    } else if (order.product == IapIndex::DoubleCoins) {
        setRcDoubleCoinsPurchased(true);
    } else if (order.product == IapIndex::NoAds) {
        setRcNoAdsPurchased(true);
    } else {
        hub.ChangeCoinsCountBy(PackOfCoinsValue(order.product), true);
    }
}

std::optional<std::string> Purchases::IapPrice(int iapIndex) const {
    return store().Price(iapIndex);
}

std::string Purchases::IapNameKey(int iapIndex) const {
    return std::string(kProducts.at(iapIndex).nameKey);
}

std::string Purchases::IapDescriptionKey(int iapIndex) const {
    return std::string(kProducts.at(iapIndex).descriptionKey);
}

void Purchases::setRcNoAdsPurchased(bool purchased) {
    Saved::kNoAds.Set(purchased);
    // False is only saved; it does not touch the banner.
    if (purchased) AdvertisingManager::Instance()->HideBanner();
}

int Purchases::PackOfCoinsValue(int pack) const {
    using R = RSettings;
    constexpr std::array kKeys{R::PackOfCoinsValue0, R::PackOfCoinsValue1, R::PackOfCoinsValue2,
                               R::PackOfCoinsValue3, R::PackOfCoinsValue4, R::PackOfCoinsValue5};
    // `at` throws for a pack outside 0 to 5.
    return R::GetInt(kKeys.at(pack));
}

}  // namespace vorl
