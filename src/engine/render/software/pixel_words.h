#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/resources/texture.h"

namespace vorl {

// Pixels as the 32-bit words that they are in memory.

/// Whether the two are the same four bytes.
inline bool SameBits(Pixel a, Pixel b) {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::memcpy(&first, &a, sizeof(first));
    std::memcpy(&second, &b, sizeof(second));
    return first == second;
}

/// Sets every pixel to the value, in whole words, which compilers otherwise may write a byte at a
/// time; four at once where the processor can.
inline void SetAll(std::span<Pixel> pixels, Pixel value) {
    constexpr std::size_t kFour = 4;
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    std::size_t done = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; done + kFour <= pixels.size(); done += kFour) {
        _mm_storeu_si128(static_cast<__m128i*>(static_cast<void*>(&pixels[done])), four);
    }
#endif
    for (Pixel& pixel : pixels.subspan(done)) {
        std::memcpy(static_cast<void*>(&pixel), &word, sizeof(word));
    }
}

}  // namespace vorl
