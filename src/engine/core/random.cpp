/*
 * Draws repeatable numbers from two streams that last as long as the game.
 */
#include "engine/core/random.h"

#include "engine/core/per_game.h"

namespace vorl {
namespace {

struct Streams {
    RandomStream game;
    RandomStream cosmetic;
};

}  // namespace

// A Weyl sequence through a 64-bit mixer: every seed, 0 included, gives a good stream.
std::uint32_t RandomStream::Next() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (state_ ^ (state_ >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // In 64 bits, because `high - low` can overflow an int. With a span of 6, a draw of 2^31 gives
    // 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32));
}

void Random::Seed(std::uint64_t seed) {
    PerGame<Streams>() = {RandomStream(seed), RandomStream(~seed)};
}
RandomStream& Random::cosmetic() {
    return PerGame<Streams>().cosmetic;
}
RandomStream& Random::game() {
    return PerGame<Streams>().game;
}

}  // namespace vorl
