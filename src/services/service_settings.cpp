/*
 * Turns the JSON settings file into a ServiceSettings. Load passes ReadSettingsFile a function
 * that matches each key against the field list in Description, converts the text with Assign and
 * reports whether the entry is acceptable. The EnumNames tables supply the spellings for the three
 * modes. The result is all or nothing: one refused entry gives back the defaults.
 */
#include "services/service_settings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/core/fields.h"
#include "framework/json/json_value.h"
#include "services/settings_file.h"

namespace vorl {

template <>
struct EnumNames<AdsMode> {
    static constexpr std::array kMembers{
        std::pair{AdsMode::Quiet, "quiet"}, std::pair{AdsMode::Placeholder, "placeholder"},
        std::pair{AdsMode::None, "none"}, std::pair{AdsMode::Failing, "failing"}};
};

template <>
struct EnumNames<StoreMode> {
    static constexpr std::array kMembers{std::pair{StoreMode::Sandbox, "sandbox"},
                                         std::pair{StoreMode::None, "none"},
                                         std::pair{StoreMode::Failing, "failing"}};
};

template <>
struct EnumNames<GameServicesMode> {
    static constexpr std::array kMembers{std::pair{GameServicesMode::Local, "local"},
                                         std::pair{GameServicesMode::Failing, "failing"}};
};

template <>
struct Description<ServiceSettings> {
    // A field missing from this tuple cannot be set from the file, since its key matches nothing
    // and counts as unknown.
    static constexpr auto Fields() {
        using S = ServiceSettings;
        return std::tuple{
            Field("ads", &S::ads),
            Field("store", &S::store),
            Field("gameServices", &S::gameServices),
            Field("cipherKey", &S::cipherKey),
            Field("signatureText", &S::signatureText),
            Field("applicationId", &S::applicationId),
            Field("leaderboardId", &S::leaderboardId),
            Field("mediationSdkKey", &S::mediationSdkKey),
            Field("mediationInterstitialId", &S::mediationInterstitialId),
            Field("mediationRewardedId", &S::mediationRewardedId),
            Field("mediationRewardedInterstitialId", &S::mediationRewardedInterstitialId),
            Field("mediationBannerId", &S::mediationBannerId),
            Field("mediationMRecId", &S::mediationMRecId),
            Field("mediationAppOpenId", &S::mediationAppOpenId),
            Field("mobileAdsInterstitialId", &S::mobileAdsInterstitialId),
            Field("mobileAdsRewardedId", &S::mobileAdsRewardedId),
            Field("mobileAdsRewardedInterstitialId", &S::mobileAdsRewardedInterstitialId),
            Field("mobileAdsAppOpenId", &S::mobileAdsAppOpenId),
            Field("mobileAdsTestDeviceId", &S::mobileAdsTestDeviceId),
            Field("mobileAdsKeyword", &S::mobileAdsKeyword),
        };
    }
};

namespace {

constexpr std::size_t kCipherKeyLength = 32;

bool IsCipherKey(std::string_view text) {
    return text.size() == kCipherKeyLength &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool Assign(std::string& setting, const std::string& text) {
    setting = text;
    return true;
}

// An unknown name leaves the setting as it was and returns false: "sandbox" is refused for ads,
// though store takes it. Plain strings go to the non-template overload above.
template <class Mode>
bool Assign(Mode& setting, const std::string& text) {
    const auto mode = MemberNamed<Mode>(text);
    setting = mode.value_or(setting);
    return mode.has_value();
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataDir) {
    ServiceSettings settings;
    const auto accept = [&settings](const std::string& key, const JsonValue& value) {
        const auto* text = value.As<std::string>();
        bool assigned = false;
        ForEachField(settings, [&](const auto& field, auto& setting) {
            // The text pointer is null when the JSON value is not a string, so a number or a flag
            // is refused like an unknown key.
            if (text && field.name == key) assigned = Assign(setting, *text);
        });
        // The cipher key is tested after each entry, whichever key it was. This works because the
        // default already has 32 letters and digits, so only a bad cipherKey entry can fail the
        // test.
        return assigned && IsCipherKey(settings.cipherKey);
    };
    // Entries accepted before a failure are already in settings, so a fresh object is returned
    // instead.
    return ReadSettingsFile(dataDir, "settings.json", accept) ? settings : ServiceSettings{};
}

}  // namespace vorl
