#pragma once

#include <vector>

#include "engine/render/software/pixel_rule.h"

namespace vorl {

/// A column of a quad whose texel is found row by row.
inline constexpr int kUnsure = -1;

/// Three corners of an upright quad: the first, the one reached from it along the screen's x, and
/// the one along its y.
struct QuadCorners {
    const Vertex& first;
    const Vertex& xEnd;
    const Vertex& yEnd;
};

/// The pixels that a quad covers: columns from `left` to `right`, rows from `begin` to `end`.
struct PixelBox {
    int left;
    int right;
    int begin;
    int end;
};

/// The texel of each column and each row of pixels of an upright quad on whole pixels, as parts of
/// an index into the texture's pixels that add up.
class QuadTexels {
public:
    /// Works them out from where each pixel's centre lies, exactly; a column whose centres lie too
    /// near a texel's edge is `kUnsure`. False where a texel's column or row changes along both of
    /// the screen's axes, or where the quad is too large for the bound on rounding.
    bool Find(const Texture& texture, const QuadCorners& corners, const PixelBox& box);

    /// From the box's left.
    const std::vector<int>& columns() const { return columns_; }
    /// From the box's first row, padded to whole lanes.
    const std::vector<int>& rows() const { return rows_; }
    /// The texture's columns lie along the screen's x and its rows along y, not turned a quarter.
    bool upright() const { return upright_; }

private:
    void FindColumns(const Texture& texture, const QuadCorners& corners, const PixelBox& box,
                     glm::dvec2 perX, glm::dvec2 perY);
    void FindRows(const Texture& texture, const QuadCorners& corners, const PixelBox& box);

    std::vector<int> columns_;
    std::vector<int> rows_;
    bool upright_ = true;
};

}  // namespace vorl
