/*
 * Samples the platform's network state at a fixed interval and passes it to a setter that
 * announces only real changes.
 */
#include "services/native/internet_reachability_manager.h"

#include "engine/core/time.h"
#include "services/services.h"

namespace vorl {

void InternetReachabilityManager::Initialize() {
    internetReachability_ = Services::current().platform->reachability();
    // Raised directly because the setter would stay silent if the first state equals the initial
    // NotReachable.
    OnInternetReachabilityChanged.Raise(internetReachability_);
}

void InternetReachabilityManager::setInternetReachability(NetworkReachability reachability) {
    if (reachability == internetReachability_) return;
    internetReachability_ = reachability;
    OnInternetReachabilityChanged.Raise(reachability);
}

void InternetReachabilityManager::OnFrame() {
    currentReachablilityCheckDuration_ += Time::unscaledDelta();
    if (currentReachablilityCheckDuration_ < secondsForCheckReachability) return;
    // Starting again from zero drops any excess, so a 10-second frame with a 3-second interval
    // causes one check, not three.
    currentReachablilityCheckDuration_ = 0;
    setInternetReachability(Services::current().platform->reachability());
}

}  // namespace vorl
