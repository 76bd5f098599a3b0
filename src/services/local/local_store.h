/*
 * Declares the local store, which answers price queries at once and everything else on a later
 * frame.
 */
#pragma once

#include "services/local/stand_in.h"
#include "services/service_settings.h"
#include "services/store/store.h"

namespace vorl {

class LocalStore final : public Store, public StandIn {
public:
    explicit LocalStore(const ServiceSettings& settings) : settings_(settings) {}

    void Initialize(std::function<void(bool ready)> completion) override;
    std::optional<std::string> Price(int iapIndex) const override;
    bool Purchase(int iapIndex, std::function<void(PurchaseResult)> completion) override;

private:
    // A reference, so the settings must outlive the store, and a change of mode shows at the next
    // query.
    const ServiceSettings& settings_;
    bool initialized_ = false;
    // True from an accepted purchase until just before its completion runs.
    bool purchasing_ = false;
};

}  // namespace vorl
