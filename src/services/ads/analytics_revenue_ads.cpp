/*
 * Turns the two kinds of impression record into one list of named parameters and hands it to the
 * analytics. Both overloads differ only in the fields that they name; the shared helper adds the
 * platform, the revenue and the currency.
 */
#include "services/ads/analytics_revenue_ads.h"

#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr const char* kAdPlatform = "local_mediation";

// Takes the list by value because it adds to it. The revenue is sent unconverted, labelled with
// `TRANSACTION_CURRENCY`, so it has to be in that currency already. Without an analytics manager
// the impression is dropped.
void LogImpression(std::vector<AnalyticsParameter> parameters, double revenue) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) return;
    parameters.insert(parameters.begin(), {"ad_platform", kAdPlatform});
    parameters.push_back({"value", revenue});
    parameters.push_back({"currency", AnalyticsManager::TRANSACTION_CURRENCY});
    analytics->LogAdImpression(parameters);
}

}  // namespace

void AnalyticsRevenueAds::SendEvent(const AdInfo& info) {
    LogImpression({{"ad_source", info.networkName},
                   {"ad_unit_name", info.adUnitId},
                   {"ad_format", info.adFormat}},
                  info.revenue);
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data) {
    LogImpression({{"ad_source", data.networkName},
                   {"ad_unit_name", data.adUnitIdentifier},
                   {"ad_placementid", data.placement},
                   {"ad_format", data.adFormat},
                   {"ad_country", data.countryCode}},
                  data.revenue);
}

}  // namespace vorl
