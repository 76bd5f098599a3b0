#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/toolkit/anchor.h"
#include "framework/toolkit/colored_text.h"
#include "framework/toolkit/font_data.h"

namespace vorl {

/// What becomes of a text that is wider than its limit.
enum class LineBreakMode { ScaleDown, LineBreak, ThreeDots, DoNothing };

/// Four entries for each character but the line feeds: its upper left, upper right, lower left and
/// lower right corner.
struct TextGeometry {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    /// Only for a font with texture gradients.
    std::vector<Vec2> uv2;
    /// Those of the inline commands, or the channels of a packed font.
    std::vector<Pixel> untintedColors;
};

/// The settings of a text mesh, and the formatting and layout that follow from them.
struct vexaTextMeshData {
    std::shared_ptr<vexaFontData> font;
    std::string text;
    Vec3 scale{1};
    /// Added to each advance, in font units.
    float spacing = 0;
    // 0 or less is no limit.
    float maxTextLength = 0;
    float maxTextHeight = 0;
    LineBreakMode breakMode = LineBreakMode::ScaleDown;
    /// Added between lines, in percent of the line height.
    float lineSpacing = 0;
    bool disableNumberGrouping = false;
    bool useShortNumbers = false;
    Color color;
    /// The bottom colour, with `useGradient`.
    Color color2;
    /// Only kept for the text's owner.
    Color colorS;
    bool useGradient = false;
    int textureGradient = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int renderLayer = 0;
    bool kerning = false;
    /// Room for this many characters is made at once, however short the text is.
    int prewarmedCharactersCount = 0;
    /// Grows or shrinks the text until it meets one of its limits.
    bool shouldScaleInCellSize = false;

    /// The scale that formatting has found to make the text fit.
    Vec3 lineBreakScale{1};
    /// Cleared by whoever changes an input of formatting.
    std::optional<vexaColoredText> formattedTextCache;

    vexaFontData* fontInst() const { return font ? font->inst() : nullptr; }
    /// `spacing` on this platform.
    float platformSpacing() const;

    /// The text translated, its markup read, its numbers shortened and grouped, and fitted into the
    /// limits.
    const vexaColoredText& formattedText();

    /// The widest line's width, and the height, which is negative, without `lineSpacing`.
    Vec2 Measure(std::u32string_view characters) const;
    /// The box of the lines around the anchor.
    Rect AreaOf(std::u32string_view characters) const;
    /// Lays the formatted text out in `quads` quads; those that it does not need are collapsed.
    void GenerateGeometry(TextGeometry& geometry, std::size_t quads);

private:
    Vec2 totalScale() const { return Vec2(scale * lineBreakScale); }
    float lineHeight() const;
    float linePitch() const;
    float AdvanceAt(std::u32string_view characters, std::size_t index) const;
    /// Where a line of that width begins.
    float LineStart(float width) const;

    void Fit(vexaColoredText& formatted);
    void CutShort(vexaColoredText& formatted) const;
    void WrapWords(vexaColoredText& formatted) const;
};

}  // namespace vorl
