#pragma once

#include <cstdint>

namespace vorl {

/// Which of the mask's animations the hero shows.
enum class PlayerState : std::uint8_t { Undefined, Arrive, Idle, Jump, LongJump, Run };

/// Where the hero's death is shown.
enum class PositionAlign : std::uint8_t {
    /// On what killed it.
    Stopper,
    Player,
    /// On the tile before what killed it.
    StopperWithShift,
    /// On the lava's surface.
    Lava,
};

}  // namespace vorl
