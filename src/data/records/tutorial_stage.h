#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorl {

/// Saved by number, in the order that the player meets the steps.
enum class TutorialStage : std::uint8_t {
    Controls,
    Roulette,
    RouletteClose,
    ExitStage1,
    Shop,
    BuyShield,
    Story,
    SecondStage,
    UseShield,
    ExitStage2,
    Missions,
    ClaimReward,
    CloseMissions,
    Complete,
};

/// For the log.
constexpr std::string_view NameOf(TutorialStage stage) {
    constexpr std::array kNames{"Controls",      "Roulette",   "RouletteClose", "ExitStage1",
                                "Shop",          "BuyShield",  "Story",         "SecondStage",
                                "UseShield",     "ExitStage2", "Missions",      "ClaimReward",
                                "CloseMissions", "Complete"};
    return kNames.at(static_cast<std::size_t>(stage));
}

}  // namespace vorl
