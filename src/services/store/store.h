#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/store/products.h"

namespace vorl {

enum class PurchaseResult { Purchased, Cancelled, Failed };

/// The in-app store, which sells `kProducts`.
class Store {
public:
    virtual ~Store() = default;

    /// Asks for the products and their prices. Until it has answered true nothing can be bought.
    virtual void Initialize(std::function<void(bool ready)> completion) = 0;

    /// With its currency sign. Nothing while the store is not ready or does not list the product.
    virtual std::optional<std::string> Price(int iapIndex) const = 0;

    /// True when the purchase has started; `completion` is then called exactly once. False, and no
    /// call, for a product without a price or while another purchase is under way.
    virtual bool Purchase(int iapIndex, std::function<void(PurchaseResult)> completion) = 0;
};

}  // namespace vorl
