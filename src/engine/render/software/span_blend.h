#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/software/pixel_rule.h"

namespace vorl {

/// One table for each colour channel, from a byte to what it becomes.
using ChannelTables = std::array<std::array<std::uint8_t, 256>, 3>;

/// Blends one colour over a run of pixels by the painter's rule, byte for byte as `Mix` does: with
/// the processor's vector unit four pixels at a time where there is one (always on x86-64), else
/// one at a time. One that has been told to `Learn` the colour first paints quicker still, with a
/// multiply and an add in whole numbers, for each channel whose bytes they give exactly: in 16-bit
/// words where those suffice, eight pixels at a time where the processor has AVX2.
class SpanBlend {
public:
#ifdef __SSE2__
    static constexpr bool kFourAtATime = true;
#else
    static constexpr bool kFourAtATime = false;
#endif

    /// The colour's channels lie between 0 and 1.
    SpanBlend(Lanes color, BlendMode blend) : color_(color), blend_(blend) {}

    Lanes color() const {
        return color_;
    }

    /// What the colour makes of each byte of each channel.
    ChannelTables Tables() const;

    /// Costs about as much as blending a few hundred pixels, so it pays for long runs.
    void Learn();
    /// Whether `Learn` found whole numbers that give the same bytes as the rule.
    bool exact() const {
        return exact_ || short_;
    }
    /// Whether they fit in 16 bits, which paint eight channels at once.
    bool sixteenBits() const {
        return short_;
    }

    /// Leaves every pixel opaque.
    void Paint(std::span<Pixel> pixels) const;

    /// `(byte * scale + offset) >> 22`, held between 0 and 255. The scale has 22 bits of fraction,
    /// as a slope of one byte for a byte needs them all to land on the rule's bytes.
    struct Line {
        int scale = 0;
        int offset = 0;

        std::uint8_t At(int byte) const;
    };

    /// The line that gives the table's bytes, if one lies near the slope.
    static bool Fit(const std::array<std::uint8_t, 256>& table, float slope, Line& line);

    /// `((byte << 8) * scale >> 16) + offset) >> 6`, held between 0 and 255: the same in 16-bit
    /// words, for slopes between 0 and 1. The scale has 14 bits of fraction, and the product keeps
    /// 6, so it lands on the rule's bytes less often than `Line`.
    struct ShortLine {
        static constexpr int kBits = 8;
        static constexpr int kScaleBits = 14;
        static constexpr int kFraction = 6;
        int scale = 0;
        int offset = 0;

        std::uint8_t At(int byte) const;
        static bool Fit(const std::array<std::uint8_t, 256>& table, float slope, ShortLine& line);
    };

private:
    Lanes color_;
    BlendMode blend_;
    std::array<Line, 3> lines_{};
    std::array<ShortLine, 3> shortLines_{};
    bool exact_ = false;
    bool short_ = false;
};

}  // namespace vorl
