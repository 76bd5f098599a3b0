#pragma once

#include "services/local/stand_in.h"
#include "services/native/native_platform.h"
#include "services/native/review_service.h"

namespace vorl {

/// A phone that is always on a local network and allows no tracking.
class LocalPlatform : public NativePlatform, public StandIn {
public:
    void RequestAdvertisingIdentifier(IdentifierCallback completion) override;
    NetworkReachability reachability() const override {
        return NetworkReachability::ViaLocalAreaNetwork;
    }
    bool OpenUrl(const std::string& url) override;
    Hardware hardware() const override;
};

/// Both steps succeed, and the player sees nothing.
class LocalReview final : public ReviewService, public StandIn {
public:
    void RequestReviewFlow(Completion completion) override;
    void LaunchReviewFlow(const std::string& ticket, Completion completion) override;
};

}  // namespace vorl
