#include "engine/render/software/texel_runs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorl {
namespace {

/// Runs of a texel at least this long are found from where they end, not pixel by pixel.
constexpr float kLongTexel = 24;

}  // namespace

void RowTexels::Find(const Texture& texture, const RowSpan& span, Vec2 rightUv, bool runs) {
    const Vec2 size(texture.width(), texture.height());
    const Vec2 low = span.left.uv;
    const Vec2 change = rightUv - low;
    const auto column = [&](auto t) { return ColumnAt(low.x + change.x * t, size.x); };
    const auto row = [&](auto t) { return RowAt(low.y + change.y * t, size.y); };
    const Lanes from = Lanes{0, 1, 2, 3} + static_cast<float>(span.begin) + 0.5f;
    const auto t = [&](std::size_t i) {
        return (from + static_cast<float>(i) - span.left.position.x) / span.width;
    };
    const auto texel = [&](auto t) {
        return NearestTexel(row(t), size.y) * texture.width() + NearestTexel(column(t), size.x);
    };
    const int count = span.end - span.begin;
    runs_.clear();

    // Every step keeps the order of its inputs, so what lies between the span's ends lies
    // between their texels. A quad that stretches one texel, such as a veil over the screen,
    // has the same at both ends. Mostly the ends lie on the texture, and upright quads keep
    // to a row of texels along a row of pixels.
    if (const int first = texel(span.At(span.begin));
        runs && first == texel(span.At(span.end - 1))) {
        runs_.push_back({count, first});
        return;
    }
    const auto onTexture = [&](float at) {
        const Vec2 place(column(at), row(at));
        return glm::all(glm::greaterThanEqual(place, Vec2(0))) &&
               glm::all(glm::lessThanEqual(place, size - 1.0f));
    };
    texels_.resize((count + kLanes - 1) / kLanes * kLanes);
    if (change.y == 0 && onTexture(span.At(span.begin)) && onTexture(span.At(span.end - 1))) {
        const int first = static_cast<int>(row(0.0f)) * texture.width();
        if (runs && span.width >= kLongTexel * std::abs(change.x * size.x)) {
            FindLongRuns(span, first, [&](int x) { return column(span.At(x)); });
            return;
        }
        for (std::size_t i = 0; i < texels_.size(); i += kLanes) {
            const IntLanes texels = first + Truncate(column(t(i)));
            std::memcpy(&texels_[i], &texels, sizeof(texels));
        }
    } else {
        for (std::size_t i = 0; i < texels_.size(); i += kLanes) {
            const IntLanes texels = texel(t(i));
            std::memcpy(&texels_[i], &texels, sizeof(texels));
        }
    }
    if (runs) RunsOfTexels(texture, count);
}

/// The runs of an upright span whose column of texels changes at most once in so many pixels:
/// `column(x)` is where pixel x lies among the columns, and its whole part the column. From a
/// guess at where each run ends, the column is read on either side, as it never goes back.
template <class Column>
void RowTexels::FindLongRuns(const RowSpan& span, int first, Column column) {
    const float from = column(span.begin);
    const float perPixel = (column(span.end - 1) - from) / std::max(1, span.end - 1 - span.begin);
    const auto whole = [&](int x) { return Truncate(column(x)); };
    for (int x = span.begin, here = whole(x); x < span.end;) {
        const float edge = static_cast<float>(here + (perPixel > 0 ? 1 : 0));
        const float guess = std::ceil(static_cast<float>(span.begin) + (edge - from) / perPixel);
        auto next = static_cast<int>(
            std::clamp(guess, static_cast<float>(x + 1), static_cast<float>(span.end)));
        while (next - 1 > x && whole(next - 1) != here) --next;
        int after = here;
        while (next < span.end && (after = whole(next)) == here) ++next;
        runs_.push_back({next - span.begin, first + here});
        x = next;
        here = after;
    }
}

/// The runs of pixels whose texels in `texels_` are alike, from where the texel changes: four
/// pixels' texels are held against their left neighbours' at once.
void RowTexels::RunsOfTexels(const Texture& texture, int count) {
    const Pixel* pixels = texture.pixels().data();
    // Room for the last four held against theirs, which are the last texel again.
    values_.resize(static_cast<std::size_t>(count) + kLanes);
    for (int i = 0; i < count; ++i) std::memcpy(&values_[i], &pixels[texels_[i]], sizeof(Pixel));
    std::fill(values_.begin() + count, values_.end(), values_[count - 1]);
    int start = 0;
    const auto add = [&](int end) {
        runs_.push_back({end, texels_[start]});
        start = end;
    };
#ifdef __SSE2__
    for (int i = 1; i < count; i += kLanes) {
        const __m128i here =
            _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(&values_[i])));
        const __m128i before =
            _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(&values_[i - 1])));
        const int alike = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(here, before)));
        for (unsigned changes = ~static_cast<unsigned>(alike) & 0xFU; changes != 0;
             changes &= changes - 1) {
            add(i + std::countr_zero(changes));
        }
    }
#else
    for (int i = 1; i < count; ++i) {
        if (values_[i] != values_[i - 1]) add(i);
    }
#endif
    add(count);
}

}  // namespace vorl
