#pragma once

#include <filesystem>
#include <string>

namespace vorl {

enum class AdsMode {
    /// Only a rewarded video is seen; other full-screen ads close at once, and no banner loads.
    Quiet,
    /// Every kind of ad draws a card.
    Placeholder,
    /// Nothing loads.
    None,
    /// Full-screen ads load, and then fail to show.
    Failing
};
enum class StoreMode {
    /// A card asks to confirm; no money is charged.
    Sandbox,
    /// No products are listed, and no purchase starts.
    None,
    /// Purchases start, and fail.
    Failing
};
enum class GameServicesMode { Local, Failing };

/// What `settings.json` in the data folder may set. Its keys are these fields' names, and a mode is
/// written in lower case: `{"ads": "placeholder"}`.
struct ServiceSettings {
    /// A file that is malformed, or holds an unknown key or a bad value, raises an alert that names
    /// it and gives the defaults. So does a missing file, without the alert.
    static ServiceSettings Load(const std::filesystem::path& dataDir);

    AdsMode ads = AdsMode::Quiet;
    StoreMode store = StoreMode::Sandbox;
    GameServicesMode gameServices = GameServicesMode::Local;

    /// For the enciphered preferences: 32 ASCII letters and digits. They hold only the timers.
    /// Under another key those read as run out, and are back when the key is.
    std::string cipherKey = "vK7r2LqM9xT4eWb8ZcN3hY6uJd5sFa1G";
    /// Marks signed texts as the game's own.
    std::string signatureText = "vorl-signed-text";

    std::string applicationId = "org.vorl.game";
    std::string leaderboardId = "org.vorl.game.gc.lb.arcade";

    std::string mediationSdkKey = "local-mediation-key";
    std::string mediationInterstitialId = "mediation-interstitial";
    std::string mediationRewardedId = "mediation-rewarded";
    std::string mediationRewardedInterstitialId = "mediation-rewarded-interstitial";
    std::string mediationBannerId = "mediation-banner";
    std::string mediationMRecId = "mediation-mrec";
    std::string mediationAppOpenId = "mediation-app-open";

    std::string mobileAdsInterstitialId = "mobile-interstitial";
    std::string mobileAdsRewardedId = "mobile-rewarded";
    std::string mobileAdsRewardedInterstitialId = "mobile-rewarded-interstitial";
    std::string mobileAdsAppOpenId = "mobile-app-open";
    std::string mobileAdsTestDeviceId = "local-test-device";
    std::string mobileAdsKeyword = "arcade";
};

}  // namespace vorl
