#pragma once

#include <cstdint>
#include <string_view>

namespace vorl {

enum class RouletteContentType : std::uint8_t { Coins, Prize, Energy, Shield, Undefined = 255 };

/// Each sector's type and value.
inline constexpr std::string_view kDefaultRouletteContent = "0:1 0:8 0:1 1:1 0:1 0:10 0:1 3:1";

struct RouletteSectorInfo {
    RouletteContentType type = RouletteContentType::Coins;
    /// For coins, in units of `rouletteMoneyBaseValue`.
    int value = 0;

    bool operator==(const RouletteSectorInfo&) const = default;
};

}  // namespace vorl
