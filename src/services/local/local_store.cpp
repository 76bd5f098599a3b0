#include "services/local/local_store.h"

#include "services/local/cards.h"

namespace vorl {
namespace {

constexpr std::array<const char*, kProducts.size()> kPrices{
    "$0.99", "$2.99", "$5.99", "$9.99", "$19.99", "$49.99", "$3.99", "$2.99", "$1.99"};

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
    return kPrices.at(iapIndex);
}

bool LocalStore::Purchase(int iapIndex, std::function<void(PurchaseResult)> completion) {
    if (purchasing_ || !Price(iapIndex)) return false;
    purchasing_ = true;

    const auto finish = [this, completion = std::move(completion)](PurchaseResult result) {
        purchasing_ = false;
        completion(result);
    };
    Later([this, iapIndex, finish] {
        if (settings_.store != StoreMode::Sandbox) {
            finish(PurchaseResult::Failed);
            return;
        }
        ShowStoreCard(kProducts.at(iapIndex), kPrices.at(iapIndex),
                      AfterCard([finish](bool confirmed) {
                          finish(confirmed ? PurchaseResult::Purchased : PurchaseResult::Cancelled);
                      }));
    });
    return true;
}

}  // namespace vorl
