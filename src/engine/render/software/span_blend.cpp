#include "engine/render/software/span_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace vorl {
namespace {

/// The values of a channel's byte.
constexpr int kBytes = 256;
/// The bits of fraction of a `Line`'s scale and offset.
constexpr int kFraction = 22;
/// One, in those bits.
constexpr std::int64_t kOne = std::int64_t{1} << kFraction;
/// Rounding in the rule may bend a table off the slope that it was given by a little.
constexpr int kScalesTried = 8;
/// Just under one, so that a scale's upper bits fit the signed 16-bit halves that the vector unit
/// multiplies.
constexpr int kMostScale = (1 << kFraction) - 1;
/// `ShortLine::Fit` bounds the offset by four bytes at once, in the lanes of an `IntLanes`.
constexpr int kLanesOfBytes = 4;

#ifdef __SSE2__

/// The pixels in one of the vector unit's registers.
constexpr int kFour = 4;
/// The vector unit multiplies 16-bit halves: the scale's upper bits with the byte times this, its
/// lower bits with the byte.
constexpr int kLowBits = 7;

__m128 Load(Lanes lanes) {
    __m128 loaded;
    std::memcpy(&loaded, &lanes, sizeof(loaded));
    return loaded;
}

/// Paints a run four pixels at a time by `four`, which takes and gives four pixels in a vector.
/// The last one to three are loaded and stored on their own, so that `four` never reaches beyond
/// the run and a short run costs little more than its pixels.
template <class Four>
void EachFour(std::span<Pixel> pixels, std::size_t done, Four four) {
    for (; done + kFour <= pixels.size(); done += kFour) {
        void* at = &pixels[done];
        _mm_storeu_si128(static_cast<__m128i*>(at),
                         four(_mm_loadu_si128(static_cast<const __m128i*>(at))));
    }
    std::uint32_t word = 0;
    std::uint64_t pair = 0;
    void* at = pixels.data() + done;
    switch (pixels.size() - done) {
        case 1: {
            std::memcpy(&word, at, sizeof(word));
            const __m128i painted = four(_mm_cvtsi32_si128(static_cast<int>(word)));
            word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(painted));
            std::memcpy(at, &word, sizeof(word));
            break;
        }
        case 2: {
            std::memcpy(&pair, at, sizeof(pair));
            const __m128i painted = four(_mm_cvtsi64_si128(static_cast<long long>(pair)));
            pair = static_cast<std::uint64_t>(_mm_cvtsi128_si64(painted));
            std::memcpy(at, &pair, sizeof(pair));
            break;
        }
        case 3: {
            void* third = pixels.data() + done + 2;
            std::memcpy(&pair, at, sizeof(pair));
            std::memcpy(&word, third, sizeof(word));
            const __m128i painted =
                four(_mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(pair)),
                                        _mm_cvtsi32_si128(static_cast<int>(word))));
            pair = static_cast<std::uint64_t>(_mm_cvtsi128_si64(painted));
            word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(painted, 8)));
            std::memcpy(at, &pair, sizeof(pair));
            std::memcpy(third, &word, sizeof(word));
            break;
        }
        default: break;
    }
}

/// The same steps as `Mix`, in the same order, for four pixels' sixteen channels: so the same
/// bytes. Each pixel's alpha comes out as 255.
template <BlendMode Rule>
void PaintFours(std::span<Pixel> pixels, Lanes color) {
    const __m128 over = Load(color);
    const __m128 alpha = _mm_set1_ps(color[3]);
    const __m128 added = Load(color * color[3]);
    const __m128 byte = _mm_set1_ps(kByte);
    const __m128 one = _mm_set1_ps(1);
    const __m128 most = _mm_set1_ps(255);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const auto blend = [&](__m128i ints) {
        const __m128 under = _mm_mul_ps(_mm_cvtepi32_ps(ints), byte);
        __m128 mixed;
        if constexpr (Rule == BlendMode::Additive) {
            mixed = _mm_add_ps(under, added);
        } else if constexpr (Rule == BlendMode::Multiply) {
            mixed = _mm_mul_ps(under, over);
        } else {
            mixed = _mm_add_ps(under, _mm_mul_ps(_mm_sub_ps(over, under), alpha));
        }
        // `ByteValue`: 1 when 1 is less, so a value that is not a number comes out alike. Blending
        // and multiplying channels between 0 and 1 reach beyond 1 by rounding alone, and a byte of
        // 255 either way.
        if constexpr (Rule == BlendMode::Additive) mixed = _mm_min_ps(one, mixed);
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(mixed, most), half));
    };
    const auto two = [&](__m128i words) {
        return _mm_packs_epi32(blend(_mm_unpacklo_epi16(words, zero)),
                               blend(_mm_unpackhi_epi16(words, zero)));
    };
    EachFour(pixels, 0, [&](__m128i under) {
        const __m128i painted = _mm_packus_epi16(two(_mm_unpacklo_epi8(under, zero)),
                                                 two(_mm_unpackhi_epi8(under, zero)));
        return _mm_or_si128(painted, opaque);
    });
}

/// Exactly `Line::At` for four pixels' sixteen channels; alpha comes out as 255.
void PaintLines(std::span<Pixel> pixels, const std::array<SpanBlend::Line, 3>& lines) {
    const auto high = [&](std::size_t channel) {
        return static_cast<short>(lines.at(channel).scale >> kLowBits);
    };
    const auto low = [&](std::size_t channel) {
        return static_cast<short>(lines.at(channel).scale & ((1 << kLowBits) - 1));
    };
    const __m128i scales = _mm_setr_epi16(high(0), low(0), high(1), low(1), high(2), low(2), 0, 0);
    const __m128i offsets = _mm_setr_epi32(lines[0].offset, lines[1].offset, lines[2].offset,
                                           static_cast<int>(255 * kOne));
    const __m128i zero = _mm_setzero_si128();
    // One pixel's channels, each as the byte times 128 beside the byte.
    const auto channels = [&](__m128i pairs) {
        return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, scales), offsets), kFraction);
    };
    const auto two = [&](__m128i words) {
        const __m128i shifted = _mm_slli_epi16(words, kLowBits);
        return _mm_packs_epi32(channels(_mm_unpacklo_epi16(shifted, words)),
                               channels(_mm_unpackhi_epi16(shifted, words)));
    };
    EachFour(pixels, 0, [&](__m128i under) {
        return _mm_packus_epi16(two(_mm_unpacklo_epi8(under, zero)),
                                two(_mm_unpackhi_epi8(under, zero)));
    });
}

/// Processors that have AVX2, as most of this century's do, take eight pixels at once.
const bool kWide = __builtin_cpu_supports("avx2") != 0;
/// The pixels in one of AVX2's registers.
constexpr std::size_t kEight = 8;

/// `PaintShortLines` for as many whole eights of pixels as there are, with the same steps for
/// each half; returns how many it painted.
__attribute__((target("avx2"))) std::size_t PaintShortLinesWide(std::span<Pixel> pixels,
                                                                __m128i scales, __m128i offsets) {
    const __m256i wideScales = _mm256_broadcastsi128_si256(scales);
    const __m256i wideOffsets = _mm256_broadcastsi128_si256(offsets);
    const __m256i zero = _mm256_setzero_si256();
    constexpr int kFraction = SpanBlend::ShortLine::kFraction;
    std::size_t done = 0;
    for (; done + kEight <= pixels.size(); done += kEight) {
        void* at = &pixels[done];
        const __m256i under = _mm256_loadu_si256(static_cast<const __m256i*>(at));
        // Unpacking and packing keep to each half, and so each pixel to its place.
        const __m256i low = _mm256_srai_epi16(
            _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, under), wideScales),
                             wideOffsets),
            kFraction);
        const __m256i high = _mm256_srai_epi16(
            _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, under), wideScales),
                             wideOffsets),
            kFraction);
        _mm256_storeu_si256(static_cast<__m256i*>(at), _mm256_packus_epi16(low, high));
    }
    return done;
}

/// Exactly `ShortLine::At` for four pixels' sixteen channels, eight at a time in 16-bit halves;
/// alpha comes out as 255. Twice as quick as `PaintLines`.
void PaintShortLines(std::span<Pixel> pixels, const std::array<SpanBlend::ShortLine, 3>& lines) {
    const auto scale = [&](std::size_t channel) {
        return static_cast<short>(lines.at(channel).scale);
    };
    const auto offset = [&](std::size_t channel) {
        return static_cast<short>(lines.at(channel).offset);
    };
    const short opaque = 255 << SpanBlend::ShortLine::kFraction;
    const __m128i scales =
        _mm_setr_epi16(scale(0), scale(1), scale(2), 0, scale(0), scale(1), scale(2), 0);
    const __m128i offsets = _mm_setr_epi16(offset(0), offset(1), offset(2), opaque, offset(0),
                                           offset(1), offset(2), opaque);
    const __m128i zero = _mm_setzero_si128();
    // Each byte as the upper half of a 16-bit word.
    const auto two = [&](__m128i words) {
        return _mm_srai_epi16(_mm_add_epi16(_mm_mulhi_epu16(words, scales), offsets),
                              SpanBlend::ShortLine::kFraction);
    };
    // A run too short for eight at once is not worth the call.
    const std::size_t done =
        kWide && pixels.size() >= kEight ? PaintShortLinesWide(pixels, scales, offsets) : 0;
    EachFour(pixels, done, [&](__m128i under) {
        return _mm_packus_epi16(two(_mm_unpacklo_epi8(zero, under)),
                                two(_mm_unpackhi_epi8(zero, under)));
    });
}

#endif

}  // namespace

std::uint8_t SpanBlend::ShortLine::At(int byte) const {
    const int product = (byte << kBits) * scale >> (2 * kBits);
    return static_cast<std::uint8_t>(std::clamp((product + offset) >> kFraction, 0, 255));
}

bool SpanBlend::ShortLine::Fit(const std::array<std::uint8_t, 256>& table, float slope,
                               ShortLine& line) {
    if (!std::isfinite(slope) || slope < 0 || slope > 1) return false;
    constexpr int kOne = 1 << kFraction;
    // The sum must stay within a signed 16-bit word.
    constexpr int kMostOffset = 1 << (2 * kBits - 2);
    const auto around = static_cast<int>(std::lround(slope * (1 << kScaleBits)));
    for (int step = 0; step <= 2 * kScalesTried; ++step) {
        const int scale = around + (step % 2 == 1 ? 1 : -1) * ((step + 1) / 2);
        if (scale < 0 || scale > (1 << kScaleBits)) continue;
        // Four bytes at a time, each bounding the offset as one alone would.
        IntLanes lower = IntLanes{} - kMostOffset;
        IntLanes upper = IntLanes{} + kMostOffset;
        for (int byte = 0; byte < kBytes; byte += kLanesOfBytes) {
            const IntLanes bytes = IntLanes{0, 1, 2, 3} + byte;
            const IntLanes product = (bytes << kBits) * scale >> (2 * kBits);
            const IntLanes wanted{table.at(byte), table.at(byte + 1), table.at(byte + 2),
                                  table.at(byte + 3)};
            const IntLanes low = wanted * kOne - product;
            const IntLanes high = (wanted + 1) * kOne - 1 - product;
            lower = wanted > 0 && low > lower ? low : lower;
            upper = wanted < kBytes - 1 && high < upper ? high : upper;
        }
        const int least = std::max(std::max(lower[0], lower[1]), std::max(lower[2], lower[3]));
        const int most = std::min(std::min(upper[0], upper[1]), std::min(upper[2], upper[3]));
        if (least <= most) {
            line = {scale, least};
            return true;
        }
    }
    return false;
}

std::uint8_t SpanBlend::Line::At(int byte) const {
    return static_cast<std::uint8_t>(std::clamp((byte * scale + offset) >> kFraction, 0, 255));
}

bool SpanBlend::Fit(const std::array<std::uint8_t, 256>& table, float slope, Line& line) {
    if (!std::isfinite(slope)) return false;
    const auto around = static_cast<int>(std::lround(static_cast<double>(slope) * kOne));
    for (int step = 0; step <= 2 * kScalesTried; ++step) {
        // Out from the middle: 0, 1, -1, 2, -2...
        const int scale = around + (step % 2 == 1 ? 1 : -1) * ((step + 1) / 2);
        if (scale < 0 || scale > kMostScale) continue;
        // Each byte bounds the offset from below and above; a byte of 0 or 255 only on one side,
        // as the sum is held between them.
        std::int64_t least = -kBytes * kOne;
        std::int64_t most = kBytes * kOne;
        for (int byte = 0; byte < kBytes; ++byte) {
            const std::int64_t product = std::int64_t{byte} * scale;
            const int wanted = table.at(byte);
            if (wanted > 0) least = std::max(least, wanted * kOne - product);
            if (wanted < kBytes - 1) most = std::min(most, (wanted + 1) * kOne - 1 - product);
        }
        if (least <= most) {
            line = {scale, static_cast<int>(least)};
            return true;
        }
    }
    return false;
}

ChannelTables SpanBlend::Tables() const {
    ChannelTables tables{};
    for (int under = 0; under < kBytes; ++under) {
        const Pixel mixed =
            Opaque(Blend(Lanes{} + static_cast<float>(under) * kByte, color_, blend_));
        tables[0].at(under) = mixed.r;
        tables[1].at(under) = mixed.g;
        tables[2].at(under) = mixed.b;
    }
    return tables;
}

void SpanBlend::Learn() {
    if (!kFourAtATime) return;
    const ChannelTables tables = Tables();
    const Lanes slopes = Blend(Lanes{} + 1, color_, blend_) - Blend(Lanes{}, color_, blend_);
    short_ = true;
    for (std::size_t channel = 0; channel < tables.size(); ++channel) {
        short_ =
            short_ && ShortLine::Fit(tables.at(channel), slopes[channel], shortLines_.at(channel));
    }
    exact_ = true;
    for (std::size_t channel = 0; channel < tables.size() && !short_; ++channel) {
        exact_ = exact_ && Fit(tables.at(channel), slopes[channel], lines_.at(channel));
    }
}

void SpanBlend::Paint(std::span<Pixel> pixels) const {
#ifdef __SSE2__
    if (short_) {
        PaintShortLines(pixels, shortLines_);
    } else if (exact_) {
        PaintLines(pixels, lines_);
    } else {
        switch (blend_) {
            case BlendMode::Additive: PaintFours<BlendMode::Additive>(pixels, color_); break;
            case BlendMode::Multiply: PaintFours<BlendMode::Multiply>(pixels, color_); break;
            default: PaintFours<BlendMode::Alpha>(pixels, color_); break;
        }
    }
#else
    for (Pixel& pixel : pixels) pixel = Mix(pixel, color_, blend_);
#endif
}

}  // namespace vorl
