#pragma once

#include "engine/core/math.h"

namespace vorl {

class Texture;
struct Glyph;

/// Glyphs drawn from their outlines at the size that they take on screen, kept on pages of
/// texture for as long as they are used. When the pages fill up they are all begun again.
class OutlineGlyphs {
public:
    /// In screen pixels from the pen, which stands on a pixel's corner.
    struct Drawn {
        const Texture* texture = nullptr;
        Rect uv;
        int left = 0;
        int bottom = 0;
        int width = 0;
        int height = 0;
        /// Empty, as a blank is.
        bool blank() const { return width == 0 || height == 0; }
    };

    /// The glyph with its strokes grown by `growth` pixels, or by `Heaviest` where that is less.
    /// `glyph` must have an outline and outlive the game.
    static const Drawn& Get(const Glyph& glyph, int pixelsPerEm, int growth);
    /// By how many pixels the glyph's strokes grow at that size: as many as bring them near the
    /// weight of the drawn alphabets beside them, or fewer, the most by which they all grow before
    /// gaps hold some of them back. A line draws its glyphs grown by the least of theirs, so that
    /// it keeps one weight.
    static int Heaviest(const Glyph& glyph, int pixelsPerEm);
    /// Screen pixels from the glyph's pen to the next, at any growth: past `clear` clear columns
    /// after its ink, so that no two glyphs touch.
    static int Step(const Glyph& glyph, int pixelsPerEm, int clear);
    /// Begins to draw the glyph at that size on a painting thread, so that `Get` later finds it
    /// drawn, or waits only for what is left of it.
    static void DrawAhead(const Glyph& glyph, int pixelsPerEm);

    /// A pixel font's design of a glyph in `atlas` with its level strokes widened as
    /// `WidenLevelStrokes` does, or for the designs baked with them widened already, its upright
    /// ones as `WidenUprightStrokes` does, drawn at `scale` screen pixels to its texel. From the
    /// top left corner of the design as the atlas has it; the first hangs a texel lower, the second
    /// stands a texel wider. `design` must outlive the game.
    static const Drawn& Widened(const Texture& atlas, const Glyph& design, int scale);
};

}  // namespace vorl
