#pragma once

#include <cstdint>

namespace vorl {

enum class RouletteContentType : std::uint8_t { Coins, Prize, Energy, Shield, Undefined = 255 };

struct RouletteSectorInfo {
    RouletteContentType type = RouletteContentType::Coins;
    /// For coins, in units of `rouletteMoneyBaseValue`.
    int value = 0;

    bool operator==(const RouletteSectorInfo&) const = default;
};

}  // namespace vorl
