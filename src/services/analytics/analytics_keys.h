/*
 * Holds the fixed words and numbers of analytics events, so that callers share one spelling.
 * AnalyticsKeys has std::string pieces that are joined with + into full names, while
 * AdAnalyticsKeys has compile-time constants: plain names, counter names and the counts at which a
 * counter is worth an event. The counter names and trigger lists fit the parameters of
 * AnalyticsManager::IncreaseEventCounterAndLogOnValues.
 */
#pragma once

#include <array>
#include <string>

namespace vorl {

/// The words that event names are joined from: `watched_video + _chest`. They also name the
/// placements of rewarded videos.
struct AnalyticsKeys {
    // Whole words carry no underscore at either end; the suffixes bring their own, so
    // watched_video + _chest gives "watched_video_chest".
    static inline const std::string watched_video = "watched_video";
    static inline const std::string claim_mission_reward = "claim_mission_reward";
    static inline const std::string end_story_pressed = "end_story_pressed";
    static inline const std::string end_arcade_pressed = "end_arcade_pressed";
    static inline const std::string energy_refill = "energy_refill";
    static inline const std::string masks_pressed = "masks_pressed";
    static inline const std::string powerups_pressed = "powerups_pressed";
    static inline const std::string shop_pressed = "shop_pressed";
    static inline const std::string offer_pressed = "offer_pressed";
    static inline const std::string play_arcade = "play_arcade";
    static inline const std::string played_roulette = "played_roulette";
    static inline const std::string restart_pressed = "restart_pressed";
    static inline const std::string revive_arcade_pressed = "revive_arcade_pressed";
    static inline const std::string revive_story_pressed = "revive_story_pressed";
    static inline const std::string subscribed_notifications = "subscribed_notifications";
    static inline const std::string tutorial_finished = "tutorial_finished";
    static inline const std::string tutorial_started = "tutorial_started";
    static inline const std::string bought_shield = "bought_shield";
    static inline const std::string upgraded_addict = "upgraded_addict";
    static inline const std::string upgraded_freeze = "upgraded_freeze";
    static inline const std::string upgraded_magnet = "upgraded_magnet";
    static inline const std::string upgraded_score = "upgraded_score";

    // Followed by a number or a key
    static inline const std::string reached_level = "reached_level_";
    // The closing underscore is part of the text, so the value is appended directly: stage_started
    // + "3" gives "stage_started_3".
    static inline const std::string stage_started = "stage_started_";
    static inline const std::string stage_finished = "stage_finished_";
    static inline const std::string unlock_mask = "unlock_mask_";

    // Suffixes
    static inline const std::string _yes = "_yes";
    // A leading underscore before a small letter is reserved only at global scope, so these names
    // are allowed as class members.
    static inline const std::string _no = "_no";
    static inline const std::string _chest = "_chest";
    static inline const std::string _energy = "_energy";
    static inline const std::string _coins = "_coins";
    static inline const std::string _double = "_double";
    static inline const std::string _revive = "_revive";
    static inline const std::string _shield = "_shield";
    static inline const std::string _upgrade = "_upgrade";
    static inline const std::string _video = "_video";
};

// These are const char*, so two of them cannot be joined with +; one side has to be made a
// std::string first.
struct AdAnalyticsKeys {
    static constexpr const char* VIDEO_SHOW = "video_show";
    static constexpr const char* INTERSTITIAL_SHOW = "interstitial_show";
    static constexpr const char* VIDEO_REQUEST = "video_request";
    static constexpr const char* INTERSTITIAL_REQUEST = "interstitial_request";
    static constexpr const char* SETTINGS_POPUP_TERMS_OF_USE_CLICK =
        "settings_popup_terms_of_use_click";

    // A counter's name is also part of the preference key its count is saved under, so renaming
    // one starts its count afresh on existing installs.
    static constexpr const char* SESSION_COUNT = "session_count";
    // With these triggers the tenth session logs "session_count_10" and the eleventh logs nothing.
    // After the last value, 30, the counter still grows but logs no more.
    static constexpr std::array SESSION_COUNT_TRIGGERS{3, 10, 15, 20, 30};

    static constexpr const char* MATCHES_L_COUNT = "matches_l_count";
    static constexpr const char* MATCHES_A_COUNT = "matches_a_count";
    static constexpr const char* MATCHES_COUNT = "matches_count";
    // Element type and length are deduced, so a value can be added without another edit, provided
    // that it is an int like the rest.
    static constexpr std::array MATCHES_COUNT_TRIGGERS{1, 3, 7, 15, 30, 60, 80, 100};

    static constexpr const char* MEDIATION_LOAD_COUNT = "mediation_load_count";
    static constexpr const char* MEDIATION_VIDEO_SHOW_COUNT = "mediation_video_show_count";
    static constexpr const char* MEDIATION_INTERSTITIAL_SHOW_COUNT =
        "mediation_interstitial_show_count";
    static constexpr const char* MOBILE_ADS_LOAD_COUNT = "mobile_ads_load_count";
    static constexpr const char* MOBILE_ADS_VIDEO_SHOW_COUNT = "mobile_ads_video_show_count";
    static constexpr const char* MOBILE_ADS_INTERSTITIAL_SHOW_COUNT =
        "mobile_ads_interstitial_show_count";
    static constexpr std::array LOAD_COUNT_TRIGGERS{20, 35, 50};
    static constexpr std::array SHOW_COUNT_TRIGGERS{10, 20, 30};
};

}  // namespace vorl
