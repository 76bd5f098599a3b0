#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/render/software/channel_order.h"
#include "engine/resources/texture.h"

namespace vorl {

// The painter's rule for one pixel, in floating point. Every quicker way of painting must come out
// the same as this, byte for byte.

/// Compilers turn arithmetic on these into one instruction for all four.
using Lanes = float __attribute__((vector_size(16)));
using IntLanes = int __attribute__((vector_size(16)));
/// One for each channel.
inline constexpr int kLanes = 4;

/// A channel's byte of 1, as a share of the whole channel.
inline constexpr float kByte = 1.0f / 255;

inline IntLanes Truncate(Lanes lanes) {
    return __builtin_convertvector(lanes, IntLanes);
}

inline int Truncate(float value) {
    return static_cast<int>(value);
}

/// `std::floor` for numbers well within an int, as the processor's baseline cannot round them in
/// one step.
template <class Real>
int Floor(Real value) {
    const int whole = static_cast<int>(value);
    return static_cast<Real>(whole) > value ? whole - 1 : whole;
}

template <class Real>
int Ceil(Real value) {
    return -Floor(-value);
}

inline bool AllOf(IntLanes test) {
    return test[0] && test[1] && test[2] && test[3];
}

inline Lanes Channels(Pixel pixel) {
    return Lanes{static_cast<float>(pixel.r), static_cast<float>(pixel.g),
                 static_cast<float>(pixel.b), static_cast<float>(pixel.a)} *
           kByte;
}

/// Colours as the lanes red, green, blue and alpha.
inline Lanes Channels(Color color) {
    const glm::vec4 clamped = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Lanes{clamped.r, clamped.g, clamped.b, clamped.a};
}

/// Every rule treats red, green and blue alike, so a picture painted with all of its colours in
/// another order comes out the same, in that order.
inline Lanes InOrder(Lanes channels, ChannelOrder order) {
    return order == ChannelOrder::Bgra ? Lanes{channels[2], channels[1], channels[0], channels[3]}
                                       : channels;
}

inline Pixel InOrder(Pixel pixel, ChannelOrder order) {
    return order == ChannelOrder::Bgra ? Pixel{pixel.b, pixel.g, pixel.r, pixel.a} : pixel;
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
