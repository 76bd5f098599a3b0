#pragma once

#include "bake/picture.h"

namespace vorl {

/// The strokes of a pixel font's glyph, one pixel thin, made one pixel wider, as the alphabets'
/// upright strokes are two; from `kLeastForBoldLevelStrokes` pixels to the em up, level strokes
/// also one pixel higher. Strokes grow right and down within `room` columns, so that the gap to the
/// next glyph stays open, and wherever growing would join two strokes, close a gap, or swallow a
/// tip that stands out of a stroke (the short bar of ㅏ), they grow the other way or not at all.
Picture Widen(const Picture& thin, int pixelsPerEm, int room);

inline constexpr int kLeastForBoldLevelStrokes = 16;

}  // namespace vorl
