#pragma once

#include <memory>

#include "engine/core/per_game.h"
#include "services/service_settings.h"

namespace vorl {

class AnalyticsSdk;
class GameServices;
class MediationSdk;
class MobileAdsSdk;
class NativePlatform;
class RemoteConfig;
class RemoteSettings;
class ReviewService;
class Store;

/// The game's way to everything outside it. Each service starts as its local stand-in; a port or a
/// test puts its own in place before the first use. None is ever null.
///
/// Every service calls back on the main thread, and never inside the call that asked.
struct Services {
    static Services& current() { return PerGame<Services>(); }

    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The stand-ins look their mode up at each request, so a test may change it at any time.
    ServiceSettings settings;

    std::unique_ptr<MediationSdk> mediation;
    std::unique_ptr<MobileAdsSdk> mobileAds;
    std::unique_ptr<Store> store;
    std::unique_ptr<RemoteSettings> remoteSettings;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<NativePlatform> platform;
};

}  // namespace vorl
