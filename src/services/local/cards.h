#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "services/ads/mediation_sdk.h"
#include "services/store/products.h"

namespace vorl {

class SceneObject;

// What the stand-ins put on screen. A card covers the game and suspends it, outlasts a scene load,
// and calls back once, as it closes. The back key dismisses it.

/// "AdCard": closes by itself after three seconds, which counts as watched.
void ShowAdCard(bool rewarded, std::function<void(bool watched)> onClosed);

/// "StoreCard"
void ShowStoreCard(const Product& product, const std::string& price,
                   std::function<void(bool confirmed)> onClosed);

/// "LeaderboardCard"
void ShowLeaderboardCard(std::optional<std::int64_t> bestScore, std::function<void()> onClosed);

/// "AdBanner" or "AdMRec". It is no card: the game goes on around it until the caller destroys it.
SceneObject& ShowAdView(AdFormat format, AdPosition position, Color background);

}  // namespace vorl
