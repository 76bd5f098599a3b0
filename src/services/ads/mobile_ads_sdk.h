#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_events.h"

namespace vorl {

enum class AppState { Background, Foreground };

/// A loaded full-screen ad. Letting go of it destroys it.
class MobileAd {
public:
    virtual ~MobileAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    AdEvents events;
};

/// A mobile-ads SDK, which hands out each ad as an object.
class MobileAdsSdk {
public:
    struct Configuration {
        bool pauseAppDuringAds = false;
        /// Nothing leaves it unspecified.
        std::optional<bool> childDirected;
        std::vector<std::string> testDeviceIds;
    };
    struct Request {
        AdFormat format = AdFormat::AppOpen;
        std::string adUnitId;
        std::vector<std::string> keywords;
        bool portrait = true;
    };
    /// An ad, or an error, or neither.
    struct LoadResult {
        std::shared_ptr<MobileAd> ad;
        std::optional<AdError> error;
    };

    virtual ~MobileAdsSdk() = default;

    virtual void Initialize(const Configuration& configuration,
                            std::function<void()> completion) = 0;
    virtual void Load(const Request& request, std::function<void(LoadResult)> completion) = 0;
    virtual void ExecuteOnMainThread(std::function<void()> action) = 0;

    virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> completion) = 0;
    virtual void LoadConsentScene() = 0;

    Event<AppState> appStateChanged;
};

}  // namespace vorl
