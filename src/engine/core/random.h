#pragma once

#include <cstdint>

namespace vorl {

/// A seeded stream of numbers that is the same with every compiler and library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to but excluding `high`; `low` when there is no such number.
    int Range(int low, int high);

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

/// The game's own stream.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static float Value() { return game().Value(); }
    static float Range(float low, float high) { return game().Range(low, high); }
    static int Range(int low, int high) { return game().Range(low, high); }

    /// For particles and other decoration, which must not change what the game draws next.
    static RandomStream& cosmetic();

private:
    static RandomStream& game();
};

}  // namespace vorl
