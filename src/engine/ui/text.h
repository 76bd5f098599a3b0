#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace vorl {

struct Glyph;

/// Lines of text in the game's font. In the late layout pass it gives its rectangle the size of its
/// content, which the object's components hear of through `OnRectResized`. Each texel of a glyph
/// is drawn as whole screen pixels, so a glyph may be drawn a little larger or smaller than its em.
/// Its place takes the room of glyphs drawn larger, so a line drawn at rest is never wider than
/// its place, but may be a little narrower, and keeps its aligned side or middle.
class Text : public Graphic {
public:
    /// How the lines stand to each other.
    enum class Alignment { Left, Center, Right };

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// The em, in canvas units.
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    /// A factor on the font's line height.
    float lineSpacing() const { return style_.lineSpacing; }
    void setLineSpacing(float spacing);
    Alignment alignment() const { return style_.alignment; }
    void setAlignment(Alignment alignment);
    /// Longer lines break at blanks, after hyphens, or between ideographs, but never between a
    /// number and its unit, before ! ? : ; » or after «. 0 is no limit.
    void setWrapWidth(float width);
    /// How many lines the text takes where lines break at `width`, as it is drawn where neither its
    /// object nor anything above it is scaled.
    std::size_t LinesAt(float width) const;

    /// Runs a pending layout at once, for an owner that needs the size before the late pass.
    void LayOutNow();
    /// Has the glyphs of `texts` that are drawn from their outlines drawn ahead on painting
    /// threads, at these ems in canvas units, for the screen as it is when text is next laid out,
    /// and again wherever a change of the screen changes their sizes. It replaces what was asked
    /// before.
    static void DrawAhead(std::string_view texts, std::vector<float> ems);
    /// The widest line, in the text's own units, as it is drawn with its object scaled by
    /// `scale`: glyphs drawn larger than their em take more room. Its rectangle is the room at
    /// its object's own scale, where nothing above it is scaled.
    float WidthAt(float scale) const;

    void Draw(DrawList& list) const override;

private:
    struct Style {
        float fontSize = 8;
        float lineSpacing = 1;
        float wrapWidth = 0;
        Alignment alignment = Alignment::Center;
    };
    struct PlacedGlyph {
        /// From the centre of the text.
        Vec2 pen;
        /// Blanks too, as the glyphs of a line are drawn from pen to pen.
        const Glyph* glyph = nullptr;
        /// To the next pen.
        float advance = 0;
        int line = 0;
    };

    /// Lays out anew after a change, or where the screen's size or its own scale has changed
    /// what it draws.
    void OnLateFrame() override;
    float OwnPixelsPerEm() const;
    /// The glyph after `glyphs_[i]` on its line, if any.
    const Glyph* NextOnLine(std::size_t i) const;
    /// By how many pixels the strokes of a line's glyphs that are drawn from their outlines grow:
    /// the most by which every one of them grows whole, so that the line keeps one weight.
    static int LineGrowth(std::span<const PlacedGlyph> line, float pixelsPerEm);

    std::string text_;
    Style style_;
    std::vector<PlacedGlyph> glyphs_;
    bool stale_ = true;
    /// What it was laid out for.
    float pixelsPerEm_ = 0;
};

}  // namespace vorl
