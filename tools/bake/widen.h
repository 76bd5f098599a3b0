#pragma once

#include "bake/picture.h"

namespace vorl {

/// The strokes of a pixel font's glyph, one pixel thin, widened within `room` columns as
/// `WidenStrokes` does; from `kLeastForBoldLevelStrokes` pixels to the em up, level ones too.
Picture Widen(const Picture& thin, int pixelsPerEm, int room);

}  // namespace vorl
