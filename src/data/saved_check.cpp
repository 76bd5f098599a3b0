#include "data/saved_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "data/records/tutorial_stage.h"
#include "data/saved.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

using Limits = std::numeric_limits<int>;

/// A revive, the one thing paid for in advance, costs at most this, the top of its tunable's range.
constexpr int kMostCoinsOwed = 1'000'000;
constexpr int kTutorialDone = static_cast<int>(TutorialStage::Complete);

struct Rule {
    enum class Kind : std::uint8_t { Text, Int, Long } kind = Kind::Text;
    std::int64_t least = 0;
    std::int64_t most = 0;
    std::int64_t fallback = 0;
    /// What any damage gives, where the nearest value in range would do harm.
    std::optional<std::int64_t> damaged;
};

Rule RuleOf(const SavedValue<std::string>&) {
    return {};
}
Rule RuleOf(const SavedValue<int>& saved) {
    return {.kind = Rule::Kind::Int,
            .least = Limits::min(),
            .most = Limits::max(),
            .fallback = saved.fallback};
}
Rule RuleOf(const SavedValue<bool>& saved) {
    return {.kind = Rule::Kind::Int, .least = 0, .most = 1, .fallback = saved.fallback};
}
Rule RuleOf(const SavedValue<std::int64_t>& saved) {
    return {.kind = Rule::Kind::Long,
            .least = 0,
            .most = std::numeric_limits<std::int64_t>::max(),
            .fallback = saved.fallback};
}
Rule RuleOf(const SavedCount& saved) {
    return {
        .kind = Rule::Kind::Int, .least = 0, .most = SavedCount::kMost, .fallback = saved.fallback};
}

using Rules = std::map<std::string_view, Rule, std::less<>>;

template <class... Saved>
void Add(Rules& rules, const Saved&... saved) {
    (rules.emplace(saved.key, RuleOf(saved)), ...);
}

const Rules& AllRules() {
    static const Rules rules = [] {
        using S = Saved;
        Rules all;
        Add(all, S::kAppVersion, S::kDeviceId, S::kLanguage, S::kMuteMusic, S::kMuteSound,
            S::kTapticOff, S::kDeactivateRec, S::kGameServicesCanceled);
        Add(all, S::kTutorialStage, S::kGamesPlayed, S::kBestScore, S::kAllScore, S::kMaxZone,
            S::kStoryStages, S::kMissionsInProgress, S::kCompletedMissions);
        Add(all, S::kCoins, S::kShields, S::kCoinAddictLevel, S::kFreezeLevel, S::kMagnetLevel,
            S::kScoreBoosterLevel, S::kActiveMask, S::kMasksToUnlock);
        Add(all, S::kCoinsOwed, S::kSpinsOwed, S::kDailyRewardDay, S::kFreeSpins,
            S::kRoulettePlays);
        Add(all, S::kRateUsDone, S::kOutOfEnergyCount, S::kNotificationsOn, S::kNotificationsAsked,
            S::kNeverAskNotification);
        Add(all, S::kSkippedInterstitials, S::kDailyVideoViews, S::kDailyVideoDate, S::kVideoViewed,
            S::kFreeChestsOpened, S::kFreeChest1Opened, S::kFreeChest2Opened);
        Add(all, S::kNoAds, S::kDoubleCoins, S::kBuyingOffer, S::kLocalOfferIndex,
            S::kLocalOfferStart, S::kLocalOfferLength);

        all[S::kCoins.key].least = 0;
        all[S::kCoins.key].most = SavedCount::kMost;
        all[S::kCoinsOwed.key].most = kMostCoinsOwed;
        // The tutorial's first lesson starts the save anew, so a damaged stage must not lead there.
        all[S::kTutorialStage.key] = {
            .kind = Rule::Kind::Int, .least = 0, .most = kTutorialDone, .damaged = kTutorialDone};
        return all;
    }();
    return rules;
}

const Rule* Find(const std::string& key) {
    const Rules& rules = AllRules();
    if (const auto found = rules.find(key); found != rules.end()) return &found->second;
    static const Rule kFamily = RuleOf(SavedValue<int>{});
    for (const SavedFamily& family : {Saved::kMaskState, Saved::kOfferState}) {
        const std::string_view number = std::string_view(key).substr(
            key.starts_with(family.prefix) ? family.prefix.size() : key.size());
        if (!number.empty() &&
            std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
            return &kFamily;
        }
    }
    return nullptr;
}

PreferenceValue Stored(const Rule& rule, std::int64_t number) {
    // A 64-bit number is saved as its digits.
    if (rule.kind == Rule::Kind::Long) return std::to_string(number);
    return number;
}

}  // namespace

std::optional<PreferenceValue> CheckSaved(const std::string& key, const PreferenceValue& value) {
    const Rule* rule = Find(key);
    if (rule == nullptr || rule->kind == Rule::Kind::Text) return std::nullopt;
    // An integer, or a text that reads as one; a float is of another kind, even a whole one.
    const auto* text = std::get_if<std::string>(&value);
    const bool integer =
        std::holds_alternative<std::int64_t>(value) || (text && ParseNumber<std::int64_t>(*text));
    const std::optional<std::int64_t> number = AsInteger(value);
    if (integer && *number >= rule->least && *number <= rule->most) return std::nullopt;
    if (rule->damaged) return Stored(*rule, *rule->damaged);
    const std::optional<float> real = AsNumber(value);
    if (!real) return Stored(*rule, rule->fallback);
    const double nearest =
        std::clamp(std::round(static_cast<double>(*real)), static_cast<double>(rule->least),
                   static_cast<double>(rule->most));
    return Stored(*rule, integer ? std::clamp(*number, rule->least, rule->most)
                                 : static_cast<std::int64_t>(nearest));
}

}  // namespace vorl
