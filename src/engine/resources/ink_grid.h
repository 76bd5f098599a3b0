#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace vorl {

/// Ink as flags, top row first; everything beyond the edges is clear.
class InkGrid {
public:
    InkGrid(int width, int height)
        : width_(width), height_(height), inked_(static_cast<std::size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool operator()(int x, int y) const { return inside(x, y) && inked_[y * width_ + x]; }
    void Set(int x, int y) { inked_[y * width_ + x] = true; }
    void Clear(int x, int y) { inked_[y * width_ + x] = false; }

    /// A copy of this ink in a frame of another size, from the same top left corner.
    InkGrid Resized(int width, int height) const {
        InkGrid copy(width, height);
        for (int y = 0; y < std::min(height, height_); ++y) {
            for (int x = 0; x < std::min(width, width_); ++x) {
                if ((*this)(x, y)) copy.Set(x, y);
            }
        }
        return copy;
    }

private:
    int width_;
    int height_;
    std::vector<bool> inked_;
};

// Throughout, ink is 8-connected (pixels that touch at a corner belong together) and clear is
// 4-connected (clear pixels join only through an edge), so that a diagonal stroke is one stroke
// and the clear on either side of it is two.

/// How many pixels are ink.
int InkArea(const InkGrid& ink);

/// The simple-point test: whether inking the pixel at `x`, `y` changes no topology, so that no
/// stroke is joined to another, no hole or gap is closed and no speck appears. Of its eight
/// neighbours, the ink must be exactly one 8-connected component, and the clear that touches its
/// four sides exactly one 4-connected component.
bool IsSimplePoint(const InkGrid& ink, int x, int y);

/// The connected components of ink, 8-connected, and of clear, 4-connected, of at least
/// `leastArea` pixels. The clear round the grid counts as one component with all the clear that
/// reaches the edge.
std::pair<int, int> CountComponents(const InkGrid& ink, int leastArea = 1);

using GridPixels = std::vector<std::array<int, 2>>;

/// The holes of at least `leastArea` pixels: the 4-connected components of clear that reach no
/// edge of the grid, each as its pixels.
std::vector<GridPixels> FindHoles(const InkGrid& ink, int leastArea);

/// Dilation by a square: every pixel within `by` pixels across and down of ink is ink, in a grid
/// `by` pixels larger on every side.
InkGrid Dilated(const InkGrid& ink, int by);

/// Vector distance propagation: for each pixel, where the nearest ink is, found by sweeps that
/// hand each pixel's nearest ink on to its neighbours, forwards and backwards, twice over. Pixels
/// with no ink at all in the grid get a point far outside it.
std::vector<Vec2> NearestInk(const InkGrid& ink);

/// The non-zero winding fill of closed contours of straight edges, in pixels from the pen with y
/// up (each contour's points end at the index in `contourEnds`): a pixel is ink where the contours
/// wind round its centre. The grid's bottom left pixel lies `left`, `bottom` pixels from the pen.
InkGrid FillNonZero(std::span<const Vec2> points, std::span<const std::uint32_t> contourEnds,
                    int left, int bottom, int width, int height);

}  // namespace vorl
