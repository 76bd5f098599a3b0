#pragma once

#include <cstdint>

namespace vorl {

/// Channels run from 0 to 1, alpha not premultiplied. Sums and differences may leave that range.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>(rgb >> shift & 255) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    /// Equal to the eye, and then some: rounding does not make two colours differ.
    constexpr bool operator==(const Color& other) const {
        const Color d = *this - other;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * t;
}

}  // namespace vorl
