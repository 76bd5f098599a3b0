#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/software/pixel_rule.h"

namespace vorl {

/// Keeps rounding from choosing between two texels when a pixel's centre lies on their border.
inline constexpr float kTexelNudge = 1.0f / 256;

/// Between 0 and `most`, with `std::clamp`'s rounding.
template <class T>
T Clamp(T value, float most) {
    const T least = value < 0 ? 0 : value;
    return most < least ? most : least;
}

/// Where a texture coordinate lies among `count` columns of texels, and `v` among rows counted from
/// the top, as every way of painting works it out.
template <class T, class Count>
auto ColumnAt(T u, Count count) {
    return u * count + kTexelNudge;
}

template <class T, class Count>
auto RowAt(T v, Count count) {
    return (1 - v) * count + kTexelNudge;
}

/// The column or row of `count` that holds such a place, held to the texture.
template <class T>
auto NearestTexel(T at, float count) {
    return Truncate(Clamp(at, count - 1));
}

/// Pixels up to `end`, counted from a span's first, from where the last run ended, that share the
/// texel at `index`.
struct TexelRun {
    int end;
    int index;
};

/// Room for the runs of a row, made once: adding one is a store, where a vector's would be a call.
/// A row has no more runs than pixels.
class TexelRuns {
public:
    explicit TexelRuns(std::size_t most) : runs_(most) {}

    void clear() { count_ = 0; }
    void push_back(TexelRun run) { runs_[count_++] = run; }
    std::size_t size() const { return count_; }
    TexelRun& operator[](std::size_t i) { return runs_[i]; }
    const TexelRun* begin() const { return runs_.data(); }
    const TexelRun* end() const { return runs_.data() + count_; }

private:
    std::vector<TexelRun> runs_;
    std::size_t count_ = 0;
};

/// The pixels of a triangle's row, from `begin` to `end`, between where its edges cross the row.
struct RowSpan {
    int begin;
    int end;
    const Vertex& left;
    float width;

    /// How far pixel x's centre lies from the left edge to the right.
    float At(int x) const { return (static_cast<float>(x) + 0.5f - left.position.x) / width; }
};

/// Finds the nearest texel to the centre of each pixel of a row.
class RowTexels {
public:
    /// For rows of at most `width` pixels.
    explicit RowTexels(std::size_t width) : runs_(width) {}

    /// Finds them as indices into the texture's pixels, four pixels at a time by the same steps as
    /// one at a time. With `runs`, as runs of pixels that share one, and those that stretch a texel
    /// far are found from where they end.
    void Find(const Texture& texture, const RowSpan& span, Vec2 rightUv, bool runs);

    /// What `Find` found with runs.
    const TexelRuns& runs() const { return runs_; }
    /// Or without: the texel of each pixel from the span's first.
    const std::vector<int>& texels() const { return texels_; }

private:
    template <class Column>
    void FindLongRuns(const RowSpan& span, int first, Column column);
    void RunsOfTexels(const Texture& texture, int count);

    std::vector<int> texels_;
    /// The bits of each of those texels.
    std::vector<std::uint32_t> values_;
    TexelRuns runs_;
};

}  // namespace vorl
