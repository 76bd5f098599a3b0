#pragma once

#include "engine/resources/ink_grid.h"

namespace vorl {

/// Pixel fonts' designs of this many pixels to the em and more are baked with their level strokes
/// widened too, and those of kana and Hangul have their upright strokes widened once more where
/// they are drawn. Smaller ones from `kLeastForBoldLevelStrokesDrawnLarge` up have them widened
/// only where a texel is drawn as two screen pixels or more, as one-pixel gaps between them would
/// be too narrow to read; in still smaller ones, widening would fill the notch that tells ㅋ from
/// ㄱ.
inline constexpr int kLeastForBoldLevelStrokes = 16;
inline constexpr int kLeastForBoldLevelStrokesDrawnLarge = 12;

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
