#include "data/saved_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/r_settings.h"
#include "data/saved.h"

namespace vorl {
namespace {

TEST(SavedCheckTest, AValueOfAnotherKindTakesItsDefaultAndOneOutOfRangeTheNearestThatFits) {
    struct Case {
        std::string key;
        PreferenceValue stored;
        std::optional<PreferenceValue> mended;
    };
    const Case cases[] = {
        // A number in text is that number; a float is of another kind, and mended to the nearest.
        {"vorl.ktst", "13", std::nullopt},
        {"vorl.kcc", "500", std::nullopt},
        {"vorl.kcc", 12.0f, std::int64_t{12}},
        {"vorl.kcc", "12.5", std::int64_t{13}},
        // The tutorial's first lesson would wipe the save, so any damage ends the tutorial.
        {"vorl.ktst", "x", std::int64_t{13}},
        {"vorl.ktst", std::int64_t{-1}, std::int64_t{13}},
        {"vorl.ktst", 12.0f, std::int64_t{13}},
        // Never wrapped to what 32 bits would make of it.
        {"vorl.kcc", std::int64_t{4294967396}, std::int64_t{SavedCount::kMost}},
        {"vorl.kcc", std::int64_t{INT64_MAX}, std::int64_t{SavedCount::kMost}},
        {"vorl.kcc", std::int64_t{-3}, std::int64_t{0}},
        {"vorl.kcc", "x", std::int64_t{0}},
        {"vorl.kcow", std::int64_t{1'000'000'000}, std::int64_t{1'000'000}},
        {"vorl.kpcl", "x", std::int64_t{1}},
        {"vorl.kdr", std::int64_t{7}, std::int64_t{1}},
        {"vorl.kbs", std::int64_t{2147483648}, std::int64_t{INT32_MAX}},
        {"vorl.kas", "123456789012", std::nullopt},
        {"vorl.kas", "x", "0"},
        {"vorl.kmsv12", "x", std::int64_t{0}},
        {"vorl.kmsv12", std::int64_t{2}, std::nullopt},
        // A text is any value; a key that the save does not name is left alone.
        {"vorl.kstst", std::int64_t{3}, std::nullopt},
        {"vorl.kmsvx", "x", std::nullopt},
        {"touch_count", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSaved(c.key, c.stored), c.mended)
            << c.key << " holding " << AsText(c.stored);
    }
}

TEST(SavedCheckTest, AKeyInOtherCapitalsOrEndingInNulsIsTheSaveFormatsOwn) {
    using namespace std::string_literals;
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"vorl.kcc", "vorl.kcc"},
        {"VORL.KCC", "vorl.kcc"},
        {"vorl.kcc\0\0"s, "vorl.kcc"},
        {"Vorl.KMSV3", "vorl.kmsv3"},
        {"vorl.ksopr1700000000", "vorl.ksopr1700000000"},
        // The clock's keys are enciphered, and their capitals are their own.
        {"rabhfqWtLC+ZBxN/EMgQnw==", "rabhfqWtLC+ZBxN/EMgQnw=="},
        {"touch_count", std::nullopt},
        {"vorl.kmsvx", std::nullopt},
        {"vorl.kcc.old", std::nullopt},
        {"rabhfqWtLC+ZBxN/EMgQ==", std::nullopt},
    };
    for (const auto& [key, spelled] : cases) EXPECT_EQ(SavedSpelling(key), spelled) << key;
}

TEST(SavedCheckTest, CoinsOwedAreCappedAtTheDearestRevive) {
    const std::int64_t cap = std::get<std::int64_t>(
        CheckSaved(std::string(Saved::kCoinsOwed.key), std::int64_t{INT32_MAX}).value());
    EXPECT_EQ(RSettings::Check(RSettings::ReviveCost, std::to_string(cap)), RSettings::Fit::Fits);
    EXPECT_EQ(RSettings::Check(RSettings::ReviveCost, std::to_string(cap + 1)),
              RSettings::Fit::Unfit);
}

// The launch checks only the keys that `Saved::kAll` lists, so one declared beside them and left
// out of it would go unchecked. Read from the header as written, as the tests run from the
// project's root.
TEST(SavedCheckTest, TheListOfSavedKeysHoldsEveryKeyThatTheSaveFormatDeclares) {
    std::ifstream header("src/data/saved.h");
    ASSERT_TRUE(header) << "run from the project's root";
    const std::string text{std::istreambuf_iterator<char>(header), {}};
    const std::regex entry(
        R"re(static constexpr (?:Int|Count|Flag|Text|SavedValue<[^>]+>|Stamp<[^ ]+>|SavedFamily) k\w+\{\s*\{?"([^"]+)")re");
    std::set<std::string> declared;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), entry);
         found != std::sregex_iterator(); ++found) {
        declared.insert((*found)[1].str());
    }

    std::set<std::string> listed;
    std::apply(
        [&](const auto&... saved) {
            const auto keyOf = [](const auto& one) {
                if constexpr (requires { one.prefix; }) {
                    return std::string(one.prefix);
                } else {
                    return std::string(one.key);
                }
            };
            (listed.insert(keyOf(saved)), ...);
        },
        Saved::kAll);

    EXPECT_GT(declared.size(), 40U)
        << "the declarations are no longer written as this test reads them";
    std::vector<std::string> unlisted;
    std::ranges::set_difference(declared, listed, std::back_inserter(unlisted));
    EXPECT_THAT(unlisted, testing::IsEmpty()) << "declared in saved.h but not in Saved::kAll";
}

}  // namespace
}  // namespace vorl
