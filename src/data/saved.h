#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "data/remote/r_settings_keys.h"
#include "engine/storage/preferences.h"
#include "framework/core/string_ext.h"

namespace vorl {

/// One typed entry of the preferences. A bool is stored as 1 or 0, a 64-bit number as decimal text.
template <class T>
struct SavedValue {
    static constexpr bool kIsText = std::is_same_v<T, std::string>;
    using Value = std::conditional_t<kIsText, std::string_view, T>;

    std::string_view key;
    Value fallback{};

    T Get() const {
        if constexpr (kIsText) {
            return Preferences::GetString(key, fallback);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // One saved as an int, before it could outgrow one, still reads.
            const std::string held = std::to_string(Preferences::GetInt(key, 0));
            if (!Preferences::HasKey(key)) return fallback;
            return StringExt::ToLong(Preferences::GetString(key, held));
        } else if constexpr (std::is_same_v<T, bool>) {
            return Preferences::GetInt(key, fallback) == 1;
        } else {
            return Preferences::GetInt(key, fallback);
        }
    }

    void Set(Value value) const {
        if constexpr (kIsText) {
            Preferences::SetString(key, value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            Preferences::SetString(key, std::to_string(value));
        } else {
            Preferences::SetInt(key, value);
        }
    }

    bool exists() const { return Preferences::HasKey(key); }
};

/// An int that is counted up and down. Whatever a damaged save holds, it reads as a number that is
/// not negative and can still be added to.
struct SavedCount : SavedValue<int> {
    static constexpr int kMost = 1'000'000'000;

    int Get() const { return std::clamp(SavedValue::Get(), 0, kMost); }
};

/// Ints whose keys are a prefix followed by a number.
struct SavedFamily {
    std::string_view prefix;

    std::string KeyOf(std::int64_t number) const {
        return std::string(prefix) + std::to_string(number);
    }
    int Get(std::int64_t number) const { return Preferences::GetInt(KeyOf(number)); }
    void Set(std::int64_t number, int value) const { Preferences::SetInt(KeyOf(number), value); }
};

/// What a stamp counts in: the clock's seconds, its days, or the device's local dates.
enum class StampUnit : std::uint8_t { Second, Day, LocalDate };

/// A moment that a wait counts from, or a start that it counts towards. The game puts none further
/// ahead of now than its delay, so one further ahead means that the clock has moved back since:
/// its wait then starts again from now, and its count with it.
template <class Value>
struct SavedStamp : Value {
    StampUnit unit = StampUnit::Second;
    /// The tunable list of delays, read at the entry that `delayIndex` holds. Without one, the
    /// delay is 0.
    std::string_view delays;
    SavedCount delayIndex{};
    /// What is counted from the stamp, such as the videos of a day.
    SavedCount count{};
};

/// The save format: everything that `DataManager` keeps. In a text, entries are separated by blanks
/// and an entry's fields by colons.
struct Saved {
    using Int = SavedValue<int>;
    using Count = SavedCount;
    using Flag = SavedValue<bool>;
    using Text = SavedValue<std::string>;
    template <class Value>
    using Stamp = SavedStamp<Value>;

    // Settings
    static constexpr Text kAppVersion{"vorl.apvrs"};
    static constexpr Text kDeviceId{"vorl.kdid", "null"};
    static constexpr Text kLanguage{"vorl.kcln"};
    static constexpr Flag kMuteMusic{"vorl.kmm"};
    static constexpr Flag kMuteSound{"vorl.kms"};
    static constexpr Int kTapticOff{"vorl.ktenb"};
    static constexpr Flag kDeactivateRec{"vorl.kdr", true};
    static constexpr Flag kGameServicesCanceled{"vorl.kpgc"};

    // Progress
    static constexpr Int kTutorialStage{"vorl.ktst"};
    static constexpr Count kGamesPlayed{{"vorl.kgmp"}};
    static constexpr Int kBestScore{"vorl.kbs"};
    static constexpr SavedValue<std::int64_t> kAllScore{"vorl.kas"};
    static constexpr Int kMaxZone{"vorl.kmz"};
    /// For each open stage its stars, and ":1" once its all-dots prize is taken.
    static constexpr Text kStoryStages{"vorl.kstst"};
    /// Both hold missions as type:level:progress.
    static constexpr Text kMissionsInProgress{"vorl.kmipg"};
    static constexpr Text kCompletedMissions{"vorl.kmcmp"};

    // Possessions
    static constexpr Int kCoins{"vorl.kcc"};
    static constexpr Count kShields{{"vorl.kpsh"}};
    static constexpr Int kCoinAddictLevel{"vorl.kpcl", 1};
    static constexpr Int kFreezeLevel{"vorl.kpfl", 1};
    static constexpr Int kMagnetLevel{"vorl.kpml", 1};
    static constexpr Int kScoreBoosterLevel{"vorl.kpbl", 1};
    static constexpr SavedFamily kMaskState{"vorl.kmsv"};
    static constexpr Int kActiveMask{"vorl.kami"};
    static constexpr Int kMasksToUnlock{"vorl.kmtu"};

    // Paid for, and not yet had. What is left here at a launch is given back.
    static constexpr Count kCoinsOwed{{"vorl.kcow"}};
    static constexpr Count kSpinsOwed{{"vorl.ksow"}};

    // Timed gifts
    static constexpr Stamp<Int> kDailyRewardDay{{"vorl.ksrd"}, StampUnit::Day};
    static constexpr Count kFreeSpins{{"vorl.kfs"}};
    static constexpr Count kRoulettePlays{{"vorl.krpct"}};

    // The names of the clock's timers
    static constexpr std::string_view kSpinTimer = kFreeSpins.key;
    static constexpr std::string_view kEnergyTimer = "vorl.kenc";
    static constexpr std::string_view kAskNotificationTimer = "AskNotificationDelay";
    /// Each of them, for what the hub does with all of its stamps.
    static constexpr std::array kTimers{kSpinTimer, kEnergyTimer, kAskNotificationTimer};

    // Prompts
    static constexpr Flag kRateUsDone{"vorl.krusd"};
    static constexpr Count kOutOfEnergyCount{{"vorl.kooec"}};
    static constexpr Flag kNotificationsOn{"vorl.knon"};
    static constexpr Int kNotificationsAsked{"vorl.knakd"};
    static constexpr Int kNeverAskNotification{"vorl.kdan"};

    // Ads
    static constexpr Count kSkippedInterstitials{{"vorl.kisv"}};
    static constexpr Count kDailyVideoViews{{"vorl.kdvv"}};
    /// "yyyy.MM.dd"
    static constexpr Stamp<Text> kDailyVideoDate{
        {"vorl.kdst"}, StampUnit::LocalDate, {}, {}, kDailyVideoViews};
    static constexpr Flag kVideoViewed{"vorl.kvvo"};
    static constexpr Count kFreeChestsOpened{{"vorl.kfco"}};
    static constexpr Flag kFreeChest1Opened{"vorl.kfc1o"};
    static constexpr Flag kFreeChest2Opened{"vorl.kfc2o"};

    // Purchases and offers
    static constexpr Flag kNoAds{"vorl.krnap"};
    static constexpr Flag kDoubleCoins{"vorl.krdcp"};
    static constexpr Flag kBuyingOffer{"vorl.ksopu"};
    static constexpr Count kLocalOfferIndex{{"vorl.kloi"}};
    /// In UTC seconds, which outgrow an int in 2038.
    static constexpr Stamp<SavedValue<std::int64_t>> kLocalOfferStart{
        {"vorl.klots"}, StampUnit::Second, RSettingsKeys::LocalOfferTimeOffsets, kLocalOfferIndex};
    static constexpr Int kLocalOfferLength{"vorl.klotl"};
    /// By the offer's start time.
    static constexpr SavedFamily kOfferState{"vorl.ksopr"};

    /// Every key above but the timers' names, which the clock keeps enciphered: what the launch
    /// checks a save's values and spellings against, and where the hub finds the stamps. A test
    /// fails on a key that is declared above and left out of it.
    static constexpr auto kAll = std::tuple{kAppVersion,
                                            kDeviceId,
                                            kLanguage,
                                            kMuteMusic,
                                            kMuteSound,
                                            kTapticOff,
                                            kDeactivateRec,
                                            kGameServicesCanceled,
                                            kTutorialStage,
                                            kGamesPlayed,
                                            kBestScore,
                                            kAllScore,
                                            kMaxZone,
                                            kStoryStages,
                                            kMissionsInProgress,
                                            kCompletedMissions,
                                            kCoins,
                                            kShields,
                                            kCoinAddictLevel,
                                            kFreezeLevel,
                                            kMagnetLevel,
                                            kScoreBoosterLevel,
                                            kMaskState,
                                            kActiveMask,
                                            kMasksToUnlock,
                                            kCoinsOwed,
                                            kSpinsOwed,
                                            kDailyRewardDay,
                                            kFreeSpins,
                                            kRoulettePlays,
                                            kRateUsDone,
                                            kOutOfEnergyCount,
                                            kNotificationsOn,
                                            kNotificationsAsked,
                                            kNeverAskNotification,
                                            kSkippedInterstitials,
                                            kDailyVideoViews,
                                            kDailyVideoDate,
                                            kVideoViewed,
                                            kFreeChestsOpened,
                                            kFreeChest1Opened,
                                            kFreeChest2Opened,
                                            kNoAds,
                                            kDoubleCoins,
                                            kBuyingOffer,
                                            kLocalOfferIndex,
                                            kLocalOfferStart,
                                            kLocalOfferLength,
                                            kOfferState};
};

}  // namespace vorl
