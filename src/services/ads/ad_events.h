#pragma once

#include <string>

#include "engine/core/event.h"

namespace vorl {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MRec };
inline constexpr int kAdFormatCount = 1 + static_cast<int>(AdFormat::MRec);

struct AdError {
    int code = 0;
    std::string message;
};

/// One paid impression.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    double revenue = 0;
};

/// What an ad SDK reports of an ad. A show ends in exactly one of `displayFailed` and `hidden`, and
/// a reward comes before `hidden`.
struct AdEvents {
    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<> displayed;
    Event<const AdError&> displayFailed;
    Event<> impressionRecorded;
    Event<const AdInfo&> revenuePaid;
    Event<> clicked;
    /// With the reward's amount.
    Event<int> rewardReceived;
    Event<> hidden;
    Event<> expanded;
    Event<> collapsed;
};

}  // namespace vorl
