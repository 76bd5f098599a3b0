#include "data/saved_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <type_traits>
#include <vector>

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

/// Families are found by their prefix, below.
void Add(Rules&, const SavedFamily&) {}

template <class Value>
void Add(Rules& rules, const Value& saved) {
    rules.emplace(saved.key, RuleOf(saved));
}

const Rules& AllRules() {
    static const Rules rules = [] {
        using S = Saved;
        Rules all;
        std::apply([&](const auto&... saved) { (Add(all, saved), ...); }, S::kAll);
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

template <class... Saved>
std::vector<SavedFamily> FamiliesOf(const Saved&... saved) {
    std::vector<SavedFamily> families;
    const auto add = [&](const auto& one) {
        if constexpr (std::is_same_v<std::decay_t<decltype(one)>, SavedFamily>)
            families.push_back(one);
    };
    (add(saved), ...);
    return families;
}

const std::vector<SavedFamily>& Families() {
    static const std::vector<SavedFamily> families =
        std::apply([](const auto&... saved) { return FamiliesOf(saved...); }, Saved::kAll);
    return families;
}

bool IsFamilyKey(std::string_view key) {
    return std::ranges::any_of(Families(), [&](const SavedFamily& family) {
        const std::string_view number =
            key.substr(key.starts_with(family.prefix) ? family.prefix.size() : key.size());
        return !number.empty() &&
               std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    });
}

const Rule* Find(const std::string& key) {
    const Rules& rules = AllRules();
    if (const auto found = rules.find(key); found != rules.end()) return &found->second;
    static const Rule kFamily = RuleOf(SavedValue<int>{});
    return IsFamilyKey(key) ? &kFamily : nullptr;
}

/// A key that the clock keeps enciphered: Base64 of whole cipher blocks.
bool IsEnciphered(std::string_view key) {
    constexpr std::size_t kBlock = 16;
    if (key.empty() || key.size() % 4 != 0) return false;
    const std::size_t padding = key.ends_with("==") ? 2 : key.ends_with('=') ? 1 : 0;
    const std::string_view body = key.substr(0, key.size() - padding);
    const bool base64 = std::ranges::all_of(body, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/';
    });
    return base64 && (key.size() / 4 * 3 - padding) % kBlock == 0;
}

PreferenceValue Stored(const Rule& rule, std::int64_t number) {
    // A 64-bit number is saved as its digits.
    if (rule.kind == Rule::Kind::Long) return std::to_string(number);
    return number;
}

}  // namespace

std::optional<std::string> SavedSpelling(const std::string& key) {
    if (IsEnciphered(key)) return key;
    // A key cut from a C string, or upper-cased by hand, can mean only one of the game's own.
    std::string spelled = key.substr(0, key.find_last_not_of('\0') + 1);
    std::ranges::transform(spelled, spelled.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (AllRules().contains(spelled) || IsFamilyKey(spelled)) return spelled;
    if (AllRules().contains(key) || IsFamilyKey(key)) return key;
    return std::nullopt;
}

PreferenceCheck SavedCheck() {
    return {.value = CheckSaved, .key = SavedSpelling};
}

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
