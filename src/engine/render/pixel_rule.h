#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/resources/texture.h"

namespace vorl {

// The painter's rule for one pixel, in floating point. Every quicker way of painting must come out
// the same as this, byte for byte.

/// Compilers turn arithmetic on these into one instruction for all four.
using Lanes = float __attribute__((vector_size(16)));
using IntLanes = int __attribute__((vector_size(16)));

inline constexpr float kByte = 1.0f / 255;

inline IntLanes Truncate(Lanes lanes) {
    return __builtin_convertvector(lanes, IntLanes);
}

inline int Truncate(float value) {
    return static_cast<int>(value);
}

inline Lanes Channels(Pixel pixel) {
    return Lanes{static_cast<float>(pixel.r), static_cast<float>(pixel.g),
                 static_cast<float>(pixel.b), static_cast<float>(pixel.a)} *
           kByte;
}

/// The byte nearest to the channel.
template <class T>
T ByteValue(T channel) {
    return (1 < channel ? 1 : channel) * 255.0f + 0.5f;
}

inline Pixel Opaque(Lanes channels) {
    const IntLanes bytes = Truncate(ByteValue(channels));
    return {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
            static_cast<std::uint8_t>(bytes[2]), 255};
}

inline Lanes Blend(Lanes under, Lanes over, BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return under + over * over[3];
        case BlendMode::Multiply: return under * over;
        default: return under + (over - under) * over[3];
    }
}

/// The colour, as lanes from 0 to 1, over the pixel.
inline Pixel Mix(Pixel under, Lanes over, BlendMode blend) {
    return Opaque(Blend(Channels(under), over, blend));
}

}  // namespace vorl
