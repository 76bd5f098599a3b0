#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/ink_grid.h"

namespace vorl {

/// A glyph's shape as closed contours of straight edges, in ems from the pen on the baseline. Where
/// contours wind round a point, it is ink.
struct GlyphOutline {
    std::vector<Vec2> points;
    /// For each contour, the index just past its last point.
    std::vector<std::uint32_t> contourEnds;

    bool empty() const { return contourEnds.empty(); }
};

/// The grid of whole pixels that an outline is drawn on at a size: from the pen, on a pixel's
/// corner, to its left and bottom edges, and its width and height.
struct PixelFrame {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

/// Empty for an empty outline.
PixelFrame FrameAt(const GlyphOutline& outline, int pixelsPerEm);

/// An outline drawn in two colours on a grid of whole pixels, with the pen at a pixel's corner.
struct GlyphOutlineMask {
    /// Pixels from the pen to the left and bottom edges.
    int left = 0;
    int bottom = 0;
    /// A pixel is ink when its centre lies inside the outline.
    InkGrid ink{0, 0};
};

/// A glyph drawn at one size with its strokes grown by each number of pixels that it takes whole,
/// from none up: the face's own weight first.
using GrownMasks = std::vector<GlyphOutlineMask>;

GlyphOutlineMask DrawOutline(const GlyphOutline& outline, int pixelsPerEm);

/// How wide strokes are on average, in pixels: as a long stroke has an edge on each side, twice the
/// ink over the length of its edges.
float StrokeWeight(const InkGrid& ink);

/// Columns past a mask's left and right edges that its strokes may grow into.
struct GrowthRoom {
    int left = 0;
    int right = 0;
};

/// The strokes grown on every side, within the mask's width and the columns of `room`, but for its
/// edge column on a side that `room` gives no more, and up to a pixel past its top and bottom, by
/// as much as brings them to `weight`, but nowhere within half of `leastGap` pixels of the middle
/// of a gap between strokes that face each other: gaps and holes narrow to that width at most. No
/// strokes join, no hole closes and none opens. Where gaps hold some strokes back, the others grow
/// a little more to make up for them.
GlyphOutlineMask Emboldened(const GlyphOutlineMask& mask, float weight, int leastGap,
                            GrowthRoom room = {});

/// A mask made ready to grow its strokes as `Emboldened` grows them, to one weight after another:
/// what does not hang on the weight is worked out once.
class StrokeGrowth {
public:
    StrokeGrowth(const GlyphOutlineMask& mask, int leastGap, GrowthRoom room = {});
    ~StrokeGrowth();
    StrokeGrowth(const StrokeGrowth&) = delete;
    StrokeGrowth& operator=(const StrokeGrowth&) = delete;

    /// Not to be called on two threads at once.
    GlyphOutlineMask Emboldened(float weight) const;

private:
    struct Ready;
    std::unique_ptr<Ready> ready_;
};

}  // namespace vorl
