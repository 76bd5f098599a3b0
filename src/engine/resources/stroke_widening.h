#pragma once

#include <algorithm>
#include <utility>
#include <vector>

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

/// Pixel fonts' designs of this many pixels to the em and more are baked with their level strokes
/// widened too, and those of kana and Hangul have their upright strokes widened once more where
/// they are drawn. Smaller ones from `kLeastForBoldLevelStrokesDrawnLarge` up have them widened
/// only where a texel is drawn as two screen pixels or more, as one-pixel gaps between them would
/// be too narrow to read; in still smaller ones, widening would fill the notch that tells ㅋ from
/// ㄱ.
inline constexpr int kLeastForBoldLevelStrokes = 16;
inline constexpr int kLeastForBoldLevelStrokesDrawnLarge = 12;

/// How many parts of ink, touching at corners too, and of the clear round and between them,
/// touching at edges, there are of at least `leastArea` pixels.
std::pair<int, int> CountParts(const InkGrid& ink, int leastArea = 1);

/// Thin strokes made one pixel wider to the right, as the alphabets' upright strokes are two, and
/// with `levelToo` one pixel higher downwards, in at most `width` columns, one more than the ink's,
/// so that the gap to the next glyph stays open. Wherever growing would join two strokes, close a
/// gap, or swallow a tip that stands out of a stroke (the short bar of ㅏ), they grow the other
/// way or not at all.
InkGrid WidenStrokes(const InkGrid& thin, int width, bool levelToo);

/// The level strokes of a design widened by `WidenStrokes` without them made one pixel higher
/// downwards too, under the same rules, in a picture one row higher.
InkGrid WidenLevelStrokes(const InkGrid& wide);

/// The upright strokes of a design widened by `WidenStrokes` made one pixel wider again to the
/// right, under the same rules, in a picture one column wider where `width` allows it.
InkGrid WidenUprightStrokes(const InkGrid& wide, int width);

}  // namespace vorl
