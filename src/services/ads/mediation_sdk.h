#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "services/ads/ad_events.h"

namespace vorl {

enum class AdPosition { TopCenter, BottomCenter };

/// An ad-mediation SDK. It holds at most one ad for each unit, and reports by format.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    AdEvents& events(AdFormat format) { return events_.at(static_cast<int>(format)); }

    virtual void Initialize(const std::string& sdkKey, std::function<void()> completion) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    /// For the full-screen formats. It uses the loaded ad up.
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;

    /// A tablet gets a flatter banner.
    virtual bool IsTablet() const { return false; }

    // The banner and the MREC are views. They start hidden; a banner loads and refreshes by itself.

    virtual void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) = 0;
    virtual void SetViewVisible(AdFormat format, const std::string& adUnitId, bool visible) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;

private:
    std::array<AdEvents, kAdFormatCount> events_;
};

}  // namespace vorl
