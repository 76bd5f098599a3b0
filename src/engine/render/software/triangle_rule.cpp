// The general rule: a triangle row by row, and each row pixel by pixel from where its centre lies.

#include <algorithm>
#include <cstring>

#include "engine/render/software/brush.h"

namespace vorl {

void Brush::FillTriangle(Triangle triangle) {
    std::ranges::sort(triangle, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const auto& [low, middle, high] = triangle;
    const int begin = RowFrom(low.position.y);
    const int end = RowFrom(high.position.y);
    // Most triangles of a batch lie in another band, or outside the clip.
    if (begin >= end) return;
    // A colour that all three corners share is the same at every pixel.
    const Color& lowColor = low.color;
    const auto sameColor = [&](const Vertex& vertex) {
        return std::memcmp(&vertex.color, &lowColor, sizeof(Color)) == 0;
    };
    evenColor_.reset();
    tint_ = nullptr;
    if (sameColor(middle) && sameColor(high)) {
        evenColor_ = Ordered(low.color);
        if (texture_) tint_ = &tints_.Of(*evenColor_, blend_);
    }
    for (int row = begin; row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        Vertex left = Crossing(low, high, y);
        Vertex right = y < middle.position.y ? Crossing(low, middle, y) : Crossing(middle, high, y);
        if (left.position.x > right.position.x) std::swap(left, right);
        FillRow(Row(row), left, right);
    }
}

/// A row whose colour does not change along it takes the quicker ways: runs of one colour, and
/// runs of pixels that share a texel.
void Brush::FillRow(std::span<Pixel> row, const Vertex& left, const Vertex& right) {
    const int begin = ColumnFrom(left.position.x);
    const int end = ColumnFrom(right.position.x);
    if (begin >= end) return;
    const RowSpan span{begin, end, left, right.position.x - left.position.x};
    const Lanes from = evenColor_ ? *evenColor_ : Ordered(left.color);
    const RowColors colors{from, evenColor_ ? Lanes{} : Ordered(right.color) - from};
    const bool even = evenColor_ || AllOf(colors.change == 0);
    const std::span<Pixel> pixels = row.subspan(begin, end - begin);
    if (!texture_) {
        if (even) {
            blender_.Flood(pixels, from, blend_);
        } else {
            ShadeRow(row, span, colors);
        }
        return;
    }
    rowTexels_.Find(*texture_, span, right.uv, even);
    if (even) {
        PaintTexelRuns(pixels, rowTexels_.runs(), from, 0);
    } else {
        PaintShadedTexels(row, span, colors);
    }
}

void Brush::ShadeRow(std::span<Pixel> row, const RowSpan& span, const RowColors& colors) const {
    for (int x = span.begin; x < span.end; ++x) {
        row[x] = Mix(row[x], colors.from + colors.change * span.At(x), blend_);
    }
}

void Brush::PaintShadedTexels(std::span<Pixel> row, const RowSpan& span,
                              const RowColors& colors) const {
    const std::vector<int>& texels = rowTexels_.texels();
    for (int x = span.begin; x < span.end; ++x) {
        const Lanes color = colors.from + colors.change * span.At(x);
        const Pixel texel = InOrder(texture_->pixels()[texels[x - span.begin]], order_);
        row[x] = Mix(row[x], Tinted(color, texel), blend_);
    }
}

}  // namespace vorl
