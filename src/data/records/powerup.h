/*
 * Numbers the power-ups from 0, so that Count equals five.
 */
#pragma once

#include <cstdint>

namespace vorl {

enum class Powerup : std::uint8_t {
    Shield,
    CoinAddict,
    Freeze,
    Magnet,
    ScoreBooster,
    Count,
    Undefined
};

}  // namespace vorl
