#pragma once

#include <array>

#include "engine/scene/scene_object.h"
#include "services/ads/mediation_sdk.h"
#include "services/ads/mobile_ads_sdk.h"
#include "services/local/stand_in.h"
#include "services/service_settings.h"

namespace vorl {

/// What loads, and what a show looks like, in each `AdsMode`.
class AdStandIn : public StandIn {
public:
    explicit AdStandIn(const ServiceSettings& settings) : settings_(settings) {}

protected:
    const ServiceSettings& settings() const { return settings_; }
    bool Fills(AdFormat format) const;
    /// Reports one show from start to end. `events` must last as long as this object.
    void Play(AdFormat format, const std::string& adUnitId, bool loaded, AdEvents& events) const;

private:
    const ServiceSettings& settings_;
};

/// It has one unit for each format, whatever that is called.
class LocalMediation final : public MediationSdk, public AdStandIn {
public:
    using AdStandIn::AdStandIn;

    void Initialize(const std::string& sdkKey, std::function<void()> completion) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) override;
    void SetViewVisible(AdFormat format, const std::string& adUnitId, bool visible) override;
    void SetBannerExtraParameter(const std::string& /*adUnitId*/, const std::string& /*key*/,
                                 const std::string& /*value*/) override {}
    void SetBannerBackgroundColor(const std::string& /*adUnitId*/, Color color) override {
        background_ = color;
    }

private:
    struct Unit {
        bool ready = false;
        AdPosition position = AdPosition::BottomCenter;
        /// While a banner or an MREC shows.
        Handle<SceneObject> view;
    };

    Unit& unit(AdFormat format) { return units_.at(static_cast<int>(format)); }

    std::array<Unit, kAdFormatCount> units_;
    Color background_ = kBlack;
};

class LocalMobileAds final : public MobileAdsSdk, public AdStandIn {
public:
    using AdStandIn::AdStandIn;

    void Initialize(const Configuration& configuration, std::function<void()> completion) override;
    void Load(const Request& request, std::function<void(LoadResult)> completion) override;
    void ExecuteOnMainThread(std::function<void()> action) override { Later(std::move(action)); }

    void OpenAdInspector(std::function<void(std::optional<AdError>)> completion) override;
    /// No data leaves the machine, so there is nothing to consent to.
    void LoadConsentScene() override {}

private:
    Subscription foreground_;
};

}  // namespace vorl
