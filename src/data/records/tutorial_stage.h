#pragma once

#include <cstdint>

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

}  // namespace vorl
