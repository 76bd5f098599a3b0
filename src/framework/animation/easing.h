#pragma once

#include <cstdint>

namespace vorl {

/// Which end of an animation is slow.
enum class Ease : std::uint8_t { Linear, EaseIn, EaseOut, EaseInOut };

/// The family of the curve.
enum class Graph : std::uint8_t { Pow, Sqrt, Circle };

struct Easing {
    Ease ease = Ease::Linear;
    Graph graph = Graph::Pow;
    /// The curve's exponent.
    float rate = 2;

    static const Easing linear;
    static const Easing easeIn;
    static const Easing easeOut;
    static const Easing easeInOut;
};

inline constexpr Easing Easing::linear{Ease::Linear};
inline constexpr Easing Easing::easeIn{Ease::EaseIn};
inline constexpr Easing Easing::easeOut{Ease::EaseOut};
inline constexpr Easing Easing::easeInOut{Ease::EaseInOut};

}  // namespace vorl
