#pragma once

#include <string>

#include "services/ads/ad_events.h"

namespace vorl {

struct ImpressionData {
    std::string adFormat;
    std::string adUnitIdentifier;
    std::string countryCode;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

/// Sends "ad_impression" with what the ad network says of it, through the analytics.
class AnalyticsRevenueAds {
public:
    static void SendEvent(const AdInfo& info);
    /// The fuller form, with the placement and the country.
    static void SendEvent(const ImpressionData& data);
};

}  // namespace vorl
