#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/saved.h"
#include "engine/storage/preferences.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace vorl {
namespace {

constexpr double kStart = 1'800'000'000;
constexpr int kDay = 86400;
constexpr int kDaysApart = 400;

using Values = std::map<std::string, std::string, std::less<>>;

/// What the save holds of each key of `Saved::kAll`, after a session that reaches the roulette,
/// the shops and their videos, the daily gift and an offer that has run out.
Values PlayAt(double utc) {
    Playtest game({.scenes = GameScenes, .utc = utc});
    RunCommands(game, fmt::format(R"(set vorl.ktst 13
                                     set vorl.kgmp 30
                                     set vorl.kcc 30000
                                     set vorl.ksrd {}
                                     set vorl.klots {}
                                     set vorl.klotl 50
                                     setting ads placeholder
                                     monkey 600 Hub AdCard)",
                                  static_cast<std::int64_t>(utc) / kDay - 2,
                                  static_cast<std::int64_t>(utc) - 100));
    Values values;
    const auto take = [&](const auto& saved) {
        if constexpr (requires { saved.key; }) {
            values.emplace(saved.key, Preferences::GetString(saved.key, "(unset)"));
        }
    };
    std::apply([&](const auto&... saved) { (take(saved), ...); }, Saved::kAll);
    return values;
}

std::set<std::string, std::less<>> StampKeys() {
    std::set<std::string, std::less<>> keys;
    const auto take = [&](const auto& saved) {
        if constexpr (requires { saved.unit; }) keys.emplace(saved.key);
    };
    std::apply([&](const auto&... saved) { (take(saved), ...); }, Saved::kAll);
    return keys;
}

// A value that the game takes from the clock must be declared a stamp, for the launch and its
// readers to restart its wait once the clock has been moved back. Two players who do the same,
// whole days apart, save the same but for what they took from the clock.
TEST(SavedStampsTest, EveryValueThatTheGameTakesFromTheClockIsAStamp) {
    const Values early = PlayAt(kStart);
    const Values late = PlayAt(kStart + kDaysApart * kDay);
    const auto stamps = StampKeys();

    std::set<std::string> fromTheClock;
    for (const auto& [key, value] : early) {
        if (late.at(key) != value) fromTheClock.insert(key);
    }
    for (const std::string& key : fromTheClock) {
        EXPECT_TRUE(stamps.contains(key))
            << key << " follows the clock, " << early.at(key) << " against " << late.at(key)
            << ", and is not declared a stamp";
    }
    EXPECT_THAT(fromTheClock, testing::IsSupersetOf({"vorl.klots", "vorl.ksrd", "vorl.kdst"}))
        << "the session no longer reaches every stamp";
}

}  // namespace
}  // namespace vorl
