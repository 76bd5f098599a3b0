#pragma once

#include "framework/core/singleton.h"
#include "services/native/native_platform.h"

namespace vorl {

/// Polls the network's state, in unscaled time.
class InternetReachabilityManager : public Singleton<InternetReachabilityManager> {
public:
    /// Raised once at wake, and then on each change.
    static inline Event<NetworkReachability> OnInternetReachabilityChanged;

    float secondsForCheckReachability = 3;

    NetworkReachability internetReachability() const { return internetReachability_; }
    void setInternetReachability(NetworkReachability reachability);

protected:
    void Initialize() override;

private:
    void OnFrame() override;

    NetworkReachability internetReachability_ = NetworkReachability::NotReachable;
    float currentReachablilityCheckDuration_ = 0;
};

}  // namespace vorl
