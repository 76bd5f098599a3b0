/*
 * Copies a glyph's white pixels into a grid of ink, has its strokes widened and paints the result
 * in white on a picture that takes its size from the widened grid, not from the thin glyph.
 */
#include "bake/widen.h"

#include "engine/resources/stroke_widening.h"

namespace vorl {

Picture Widen(const Picture& thin, int pixelsPerEm, int room) {
    InkGrid ink(thin.width, thin.height);
    for (int y = 0; y < thin.height; ++y) {
        for (int x = 0; x < thin.width; ++x) {
            if (thin.at(x, y) == kWhitePixel) ink.Set(x, y);
        }
    }
    const InkGrid wide = WidenStrokes(ink, room, pixelsPerEm >= kLeastForBoldLevelStrokes);
    Picture picture = Picture::Filled(wide.width(), wide.height());
    for (int y = 0; y < wide.height(); ++y) {
        for (int x = 0; x < wide.width(); ++x) {
            if (wide(x, y)) picture.at(x, y) = kWhitePixel;
        }
    }
    return picture;
}

}  // namespace vorl
