/*
 * Plays a shop with fixed prices that asks the player to confirm on a card. Price answers nothing
 * until Initialize has been called and its delayed answer has run, and Purchase relies on Price to
 * turn away what is not for sale. One purchase runs at a time.
 */
#include "services/local/local_store.h"

#include "services/local/cards.h"

namespace vorl {
namespace {

/// By `IapIndex`.
constexpr std::array<Keyed<int, const char*>, kProducts.size()> kPrices{{
    {IapIndex::Pack0, "$0.99"},
    {IapIndex::Pack1, "$2.99"},
    {IapIndex::Pack2, "$5.99"},
    {IapIndex::Pack3, "$9.99"},
    {IapIndex::Pack4, "$19.99"},
    {IapIndex::Pack5, "$49.99"},
    {IapIndex::DoubleCoins, "$3.99"},
    {IapIndex::NoAds, "$2.99"},
    {IapIndex::SpecialOffer, "$1.99"},
}};
// Price and Purchase use the product's number as the index, so a row out of order would show
// another product's price. This stops the build instead.
static_assert(InKeyOrder(kPrices, kProducts.size()));

}  // namespace

void LocalStore::Initialize(std::function<void(bool ready)> completion) {
    Later([this, completion = std::move(completion)] {
        initialized_ = true;
        completion(settings_.store != StoreMode::None);
    });
}

std::optional<std::string> LocalStore::Price(int iapIndex) const {
    const bool listed = initialized_ && settings_.store != StoreMode::None && FindProduct(iapIndex);
    if (!listed) return std::nullopt;
    return kPrices.at(iapIndex).value;
}

bool LocalStore::Purchase(int iapIndex, std::function<void(PurchaseResult)> completion) {
    // False means that the completion will not be called. After true the outcome arrives through
    // it, on a later frame.
    if (purchasing_ || !Price(iapIndex)) return false;
    purchasing_ = true;

    const auto finish = [this, completion = std::move(completion)](PurchaseResult result) {
        // Cleared before the completion, so that the completion itself may start the next
        // purchase.
        purchasing_ = false;
        completion(result);
    };
    Later([this, iapIndex, finish] {
        // Outside the sandbox an accepted purchase fails without showing a card.
        if (settings_.store != StoreMode::Sandbox) {
            finish(PurchaseResult::Failed);
            return;
        }
        ShowStoreCard(kProducts.at(iapIndex), kPrices.at(iapIndex).value,
                      AfterCard([finish](bool confirmed) {
                          finish(confirmed ? PurchaseResult::Purchased : PurchaseResult::Cancelled);
                      }));
    });
    return true;
}

}  // namespace vorl
