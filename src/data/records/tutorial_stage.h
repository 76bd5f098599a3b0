/*
 * Numbers the steps of the tutorial and gives each a name through a table indexed by that number.
 * As the numbers are saved, a step put in the middle would shift the meaning of older saves.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/keyed_table.h"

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
    // Has to stay last, since the check in NameOf derives the number of stages from it.
    Complete,
};

/// For the log.
constexpr std::string_view NameOf(TutorialStage stage) {
    using enum TutorialStage;
    constexpr std::array<Keyed<TutorialStage, std::string_view>, 14> kNames{{
        {Controls, "Controls"},
        {Roulette, "Roulette"},
        {RouletteClose, "RouletteClose"},
        {ExitStage1, "ExitStage1"},
        {Shop, "Shop"},
        {BuyShield, "BuyShield"},
        {Story, "Story"},
        {SecondStage, "SecondStage"},
        {UseShield, "UseShield"},
        {ExitStage2, "ExitStage2"},
        {Missions, "Missions"},
        {ClaimReward, "ClaimReward"},
        {CloseMissions, "CloseMissions"},
        {Complete, "Complete"},
    }};
    // Complete is 13, so 14 rows in enum order are required; otherwise the build fails.
    static_assert(InKeyOrder(kNames, 1 + static_cast<int>(Complete)));
    // Throws for a number beyond the last stage.
    return kNames.at(static_cast<std::size_t>(stage)).value;
}

}  // namespace vorl
