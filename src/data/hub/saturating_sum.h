#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vorl {

/// For saved counts, which may hold anything and must never wrap around.
constexpr int SaturatingSum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace vorl
