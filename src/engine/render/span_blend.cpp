#include "engine/render/span_blend.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorl {
namespace {

#ifdef __SSE2__

constexpr int kFour = 4;

__m128 Load(Lanes lanes) {
    __m128 loaded;
    std::memcpy(&loaded, &lanes, sizeof(loaded));
    return loaded;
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
    for (std::size_t done = 0; done + kFour <= pixels.size(); done += kFour) {
        void* at = &pixels[done];
        const __m128i under = _mm_loadu_si128(static_cast<const __m128i*>(at));
        const __m128i painted = _mm_packus_epi16(two(_mm_unpacklo_epi8(under, zero)),
                                                 two(_mm_unpackhi_epi8(under, zero)));
        _mm_storeu_si128(static_cast<__m128i*>(at), _mm_or_si128(painted, opaque));
    }
}

#endif

}  // namespace

void SpanBlend::Paint(std::span<Pixel> pixels) const {
    std::size_t done = 0;
#ifdef __SSE2__
    switch (blend_) {
        case BlendMode::Additive: PaintFours<BlendMode::Additive>(pixels, color_); break;
        case BlendMode::Multiply: PaintFours<BlendMode::Multiply>(pixels, color_); break;
        default: PaintFours<BlendMode::Alpha>(pixels, color_); break;
    }
    done = pixels.size() / kFour * kFour;
#endif
    for (Pixel& pixel : pixels.subspan(done)) pixel = Mix(pixel, color_, blend_);
}

}  // namespace vorl
