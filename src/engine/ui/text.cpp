#include "engine/ui/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "engine/core/per_game.h"
#include "engine/core/utf8.h"
#include "engine/device/device.h"
#include "engine/render/draw_list.h"
#include "engine/resources/font.h"
#include "engine/resources/localisation.h"
#include "engine/resources/outline_glyphs.h"
#include "engine/resources/resources.h"
#include "engine/resources/stroke_widening.h"
#include "engine/ui/canvas.h"

namespace vorl {
namespace {

/// Chinese and Japanese are written without blanks, and may break between any two of these.
constexpr char32_t kFirstIdeograph = 0x3040;
constexpr char32_t kLastIdeograph = 0x9fff;
constexpr std::u32string_view kNeverStartsALine = U"ー々っゃゅょッャュョァィゥェォ";
/// French sets a blank before these, where a line may not break.
constexpr std::u32string_view kNeverAfterABlankBreak = U"!?:;»";
/// In letters: a number keeps a word this short after it on its line.
constexpr std::size_t kLongestUnit = 2;
/// Ideographs and Hangul fill their whole em, so their lines need this many ems to stay apart.
constexpr float kFullEmLineStep = 1.125f;
/// Whose punctuation takes its own forms.
constexpr std::string_view kJapanese = "ja";
/// In radians: a label turned less than this is drawn on the pixel grid.
constexpr float kUprightAngle = 1e-4f;
/// Chinese, Japanese and Korean are drawn from their outlines at the size that they take on screen:
/// a small design drawn at two pixels or more to its texel, with its strokes widened to stand as
/// bold as the letters', joins the strokes of dense glyphs. Larger glyphs, as a label zooms, are
/// drawn from their largest design: no label is drawn so large at rest, and they would outgrow the
/// pages of outline glyphs.
constexpr float kLargestOutlineEm = 256;

using Line = std::u32string_view;

/// What is to be drawn ahead, and for which screen it was.
struct Ahead {
    std::u32string codes;
    std::vector<float> ems;
    float pixelsPerUnit = 0;
};

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

/// Whether the word that begins at `line[i]` is a unit, as "s" or "h" after a number: one or two
/// letters long.
bool IsUnit(Line line, std::size_t i) {
    const std::size_t end = std::min(line.find(U' ', i), line.size());
    return end > i && end - i <= kLongestUnit;
}

/// Whether a line may break before `line[i]`: at a blank, after a hyphen within a word, or before
/// an ideograph; but never between a number and its unit, before a mark that French sets after a
/// blank, nor after a mark that opens a quotation.
bool MayBreakBefore(Line line, std::size_t i) {
    if (i == 0 || line[i - 1] == U'«') return false;
    const char32_t code = line[i];
    if (code == U' ') {
        const bool last = i + 1 == line.size();
        return last || (kNeverAfterABlankBreak.find(line[i + 1]) == Line::npos &&
                        !(IsDigit(line[i - 1]) && IsUnit(line, i + 1)));
    }
    // Chinese and Japanese count with a character after the number.
    if (IsDigit(line[i - 1])) return false;
    if (line[i - 1] == U'-') {
        return i >= 2 && line[i - 2] != U' ' && !IsDigit(line[i - 2]) && !IsDigit(code);
    }
    return code >= kFirstIdeograph && code <= kLastIdeograph &&
           kNeverStartsALine.find(code) == Line::npos;
}

/// Screen pixels to the canvas unit.
float CanvasPixelsPerUnit() {
    return Device::current().screenSize.y / Canvas::viewSize().y;
}

bool DrawsOutline(const Glyph& glyph, float pixelsPerEm) {
    return !glyph.outlines.empty() && pixelsPerEm <= kLargestOutlineEm;
}

/// The whole pixels to the em at which glyphs are drawn from their outlines.
int OutlineEm(float pixelsPerEm) {
    return std::max(1, static_cast<int>(std::lround(pixelsPerEm)));
}

/// Screen pixels from a glyph's pen to the next, as it is drawn upright: past a clear column after
/// its ink, as the drawn alphabets' designs leave one, so that no two glyphs touch. Before a letter
/// (`next`, which may be none), a glyph drawn from its outline leaves as wide a clear as the
/// letters leave after themselves, as its ink may fill its place.
int DrawnStep(const Glyph& glyph, const Glyph* next, float pixelsPerEm) {
    if (DrawsOutline(glyph, pixelsPerEm)) {
        const bool beforeLetter = next && next->outlines.empty() && next->bounds.width > 0;
        return OutlineGlyphs::Step(glyph, OutlineEm(pixelsPerEm),
                                   beforeLetter ? next->DrawnAt(pixelsPerEm).scale : 1);
    }
    const Glyph::Drawn drawn = glyph.DrawnAt(pixelsPerEm);
    return static_cast<int>(std::round(drawn.design->advance * drawn.design->texelsPerEm)) *
           drawn.scale;
}

/// Ems from a glyph's pen to the next, where it is drawn at `pixelsPerEm`: its own advance, or
/// more where it is drawn larger than its em, so that a label takes the room that its ink does.
struct Measure {
    const Font& font;
    float pixelsPerEm;

    /// Before `next`, the glyph after it on its line, if any.
    float Advance(const Glyph& glyph, const Glyph* next) const {
        if (!(pixelsPerEm > 0)) return glyph.advance;
        const float drawn = static_cast<float>(DrawnStep(glyph, next, pixelsPerEm)) / pixelsPerEm;
        return std::max(glyph.advance, drawn);
    }
    /// Of `line[i]`.
    float Advance(Line line, std::size_t i) const {
        return Advance(font.GetGlyph(line[i]),
                       i + 1 < line.size() ? &font.GetGlyph(line[i + 1]) : nullptr);
    }
    float Width(Line line) const {
        float width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) width += Advance(line, i);
        return width;
    }
};

/// How much of the paragraph goes on its first line. A word that is too long stays whole.
std::size_t FirstLineLength(const Measure& measure, Line paragraph, float limit) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; limit > 0 && i < paragraph.size(); ++i) {
        if (MayBreakBefore(paragraph, i)) lastBreak = i;
        width += measure.Advance(paragraph, i);
        if (width > limit && lastBreak > 0) return lastBreak;
    }
    return paragraph.size();
}

std::vector<Line> BreakLines(const Measure& measure, Line text, float limit) {
    std::vector<Line> lines;
    while (true) {
        const std::size_t length =
            FirstLineLength(measure, text.substr(0, text.find(U'\n')), limit);
        lines.push_back(text.substr(0, length));
        if (length == text.size()) return lines;
        const bool atSeparator = text[length] == U' ' || text[length] == U'\n';
        text.remove_prefix(length + (atSeparator ? 1 : 0));
    }
}

/// A glyph as it is drawn on the pixel grid, in screen pixels from the pen on a pixel's corner.
struct Piece {
    /// Null for a blank.
    const Texture* texture = nullptr;
    Rect uv;
    Rect pixels;
    /// To the next pen.
    int step = 0;
};

/// From its outline, with its strokes grown by `growth` pixels, or from the design that comes
/// nearest to the em; a bitmap glyph keeps the middle of the capitals where the em has it.
Piece DrawnPiece(const Font& font, const Glyph& glyph, const Glyph* next, float pixelsPerEm,
                 int growth) {
    const int step = DrawnStep(glyph, next, pixelsPerEm);
    if (DrawsOutline(glyph, pixelsPerEm)) {
        const OutlineGlyphs::Drawn& drawn =
            OutlineGlyphs::Get(glyph, OutlineEm(pixelsPerEm), growth);
        return {drawn.blank() ? nullptr : drawn.texture, drawn.uv,
                Rect{static_cast<float>(drawn.left), static_cast<float>(drawn.bottom),
                     static_cast<float>(drawn.width), static_cast<float>(drawn.height)},
                step};
    }
    const Glyph::Drawn drawn = glyph.DrawnAt(pixelsPerEm);
    const Glyph& design = *drawn.design;
    const auto texels = [&](float ems) { return std::round(ems * design.texelsPerEm); };
    const auto scale = static_cast<float>(drawn.scale);
    const float middle = font.capHeight / 2;
    const float bottom = (middle + (design.bounds.y - middle) * drawn.ratio) * pixelsPerEm;
    // At two screen pixels or more to the texel, small designs of Chinese, Japanese and Korean
    // have their level strokes widened too, as the larger designs are baked, so that they stand
    // nearly as bold as the letters beside them, which are drawn at more pixels to the texel.
    const bool levelWidened = drawn.scale > 1 && design.texelsPerEm < kLeastForBoldLevelStrokes &&
                              design.texelsPerEm >= kLeastForBoldLevelStrokesDrawnLarge;
    // The larger designs of kana and Hangul, baked with strokes two texels wide, have their
    // upright strokes widened once more, as the letters' are twice their level ones. Ideographs
    // are too dense.
    const bool uprightWidened = !glyph.dense && design.texelsPerEm >= kLeastForBoldLevelStrokes;
    if (!glyph.outlines.empty() && design.bounds.width > 0 && (levelWidened || uprightWidened)) {
        const OutlineGlyphs::Drawn& widened =
            OutlineGlyphs::Widened(*font.texture, design, drawn.scale);
        const float top = std::round(bottom) + texels(design.bounds.height) * scale;
        return {widened.blank() ? nullptr : widened.texture, widened.uv,
                Rect{texels(design.bounds.x) * scale, top + static_cast<float>(widened.bottom),
                     static_cast<float>(widened.width), static_cast<float>(widened.height)},
                step};
    }
    return {design.bounds.width > 0 ? font.texture : nullptr, design.uv,
            Rect{texels(design.bounds.x) * scale, std::round(bottom),
                 texels(design.bounds.width) * scale, texels(design.bounds.height) * scale},
            step};
}

/// Where a glyph that is turned or mirrored is drawn, in the text's space: it keeps the middle of
/// its place on the line, drawn larger or smaller.
Rect TurnedBounds(const Font& font, Vec2 pen, float advance, const Glyph::Drawn& drawn, float em) {
    const Glyph& design = *drawn.design;
    const Vec2 middle = pen + Vec2(advance, font.capHeight * em) / 2.0f;
    const Vec2 ownMiddle = Vec2(design.advance, font.capHeight) / 2.0f;
    const float drawnEm = em * drawn.ratio;
    return Rect::FromCorners(middle + (design.bounds.min() - ownMiddle) * drawnEm,
                             middle + (design.bounds.max() - ownMiddle) * drawnEm);
}

/// The characters that a text draws: in Japanese, full stops and commas take their own forms.
std::u32string ShownCodes(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    if (Localisation::language() == kJapanese) {
        const Font& font = Resources::font();
        for (char32_t& code : codes) {
            if (font.glyphs.contains(JapaneseForm(code))) code = JapaneseForm(code);
        }
    }
    return codes;
}

/// Queues what is to be drawn ahead, once for each screen size.
void QueueAhead(float pixelsPerUnit) {
    Ahead& ahead = PerGame<Ahead>();
    if (ahead.pixelsPerUnit == pixelsPerUnit) return;
    ahead.pixelsPerUnit = pixelsPerUnit;
    const Font& font = Resources::font();
    for (const char32_t code : ahead.codes) {
        const auto found = font.glyphs.find(code);
        if (found == font.glyphs.end() || found->second.outlines.empty()) continue;
        for (const float em : ahead.ems) {
            const float pixelsPerEm = em * pixelsPerUnit;
            if (pixelsPerEm > kLargestOutlineEm) continue;
            OutlineGlyphs::DrawAhead(found->second, OutlineEm(pixelsPerEm));
        }
    }
}

}  // namespace

void Text::DrawAhead(std::string_view texts, std::vector<float> ems) {
    std::u32string codes = DecodeUtf8(texts);
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    Ahead& ahead = PerGame<Ahead>();
    // Before the first layout the screen may not yet be as it is drawn.
    const bool laidOut = ahead.pixelsPerUnit > 0;
    ahead = {std::move(codes), std::move(ems)};
    if (laidOut) QueueAhead(CanvasPixelsPerUnit());
}

void Text::setText(std::string text) {
    stale_ = stale_ || text != text_;
    text_ = std::move(text);
}

void Text::setFontSize(float size) {
    style_.fontSize = size;
    stale_ = true;
}

void Text::setLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    stale_ = true;
}

void Text::setAlignment(Alignment alignment) {
    style_.alignment = alignment;
    stale_ = true;
}

void Text::setWrapWidth(float width) {
    stale_ = stale_ || width != style_.wrapWidth;
    style_.wrapWidth = width;
}

std::size_t Text::LinesAt(float width) const {
    const Measure measure{Resources::font(), style_.fontSize * CanvasPixelsPerUnit()};
    return BreakLines(measure, ShownCodes(text_), width / style_.fontSize).size();
}

void Text::LayOutNow() {
    if (!std::exchange(stale_, false)) return;
    const Font& font = Resources::font();
    const float em = style_.fontSize;
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    QueueAhead(pixelsPerUnit);
    // As it is drawn where nothing above it is scaled.
    pixelsPerEm_ = OwnPixelsPerEm();
    const Measure measure{font, pixelsPerEm_};
    const std::u32string codes = ShownCodes(text_);
    const auto lines = BreakLines(measure, codes, style_.wrapWidth / em);

    float width = 0;
    for (const Line line : lines) width = std::max(width, measure.Width(line));
    float step = font.lineHeight * style_.lineSpacing;
    if (std::ranges::any_of(codes, [](char32_t code) { return code >= kFirstIdeograph; })) {
        step = std::max(step, kFullEmLineStep);
    }
    const float firstToLast = step * static_cast<float>(lines.size() - 1);
    const float shareOfSlack = static_cast<float>(style_.alignment) / 2;

    glyphs_.clear();
    Vec2 pen{0, (firstToLast - font.capHeight) / 2};
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const Line line = lines[number];
        pen.x = (width - measure.Width(line)) * shareOfSlack - width / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const float advance = measure.Advance(line, i);
            glyphs_.push_back(
                {pen * em, &font.GetGlyph(line[i]), advance * em, static_cast<int>(number)});
            pen.x += advance;
        }
        pen.y -= step;
    }
    object().rect().setSizeDelta(Vec2(width, firstToLast + font.lineHeight) * em);
}

int Text::LineGrowth(std::span<const PlacedGlyph> line, float pixelsPerEm) {
    int growth = INT_MAX;
    for (const PlacedGlyph& placed : line) {
        if (DrawsOutline(*placed.glyph, pixelsPerEm)) {
            growth =
                std::min(growth, OutlineGlyphs::Heaviest(*placed.glyph, OutlineEm(pixelsPerEm)));
        }
    }
    return growth == INT_MAX ? 0 : growth;
}

const Glyph* Text::NextOnLine(std::size_t i) const {
    return i + 1 < glyphs_.size() && glyphs_[i + 1].line == glyphs_[i].line ? glyphs_[i + 1].glyph
                                                                            : nullptr;
}

float Text::OwnPixelsPerEm() const {
    return style_.fontSize * std::abs(object().localScale().y) * CanvasPixelsPerUnit();
}

void Text::OnLateFrame() {
    stale_ = stale_ || OwnPixelsPerEm() != pixelsPerEm_;
    LayOutNow();
}

float Text::WidthAt(float scale) const {
    const Measure measure{Resources::font(), style_.fontSize * scale * CanvasPixelsPerUnit()};
    float widest = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        if (i > 0 && glyphs_[i].line != glyphs_[i - 1].line) width = 0;
        width += measure.Advance(*glyphs_[i].glyph, NextOnLine(i)) * style_.fontSize;
        widest = std::max(widest, width);
    }
    return widest;
}

void Text::Draw(DrawList& list) const {
    Pose pose = object().worldPose();
    pose.position = pose.ToOuter(object().rect().localBounds().center());
    const Font& font = Resources::font();
    const float em = style_.fontSize;
    const float pixelsPerUnit = list.pixelsPerUnit();
    const float pixelsPerEm = em * std::abs(pose.scale.y) * pixelsPerUnit;
    const bool upright =
        std::abs(pose.angle) < kUprightAngle && pose.scale.x > 0 && pose.scale.y > 0;
    if (!upright) {
        for (const PlacedGlyph& placed : glyphs_) {
            const Glyph::Drawn drawn = placed.glyph->DrawnAt(pixelsPerEm);
            if (drawn.design->bounds.width == 0) continue;
            list.AddQuad(font.texture, pose,
                         TurnedBounds(font, placed.pen, placed.advance, drawn, em),
                         drawn.design->uv, color);
        }
        return;
    }

    // On the screen's pixel grid, each line steps from glyph to glyph by whole pixels, so that the
    // gaps between letters are as even as their strokes.
    std::vector<Piece> pieces;
    for (std::size_t first = 0; first < glyphs_.size();) {
        std::size_t end = first;
        while (end < glyphs_.size() && glyphs_[end].line == glyphs_[first].line) ++end;
        const int growth = LineGrowth(std::span(glyphs_).subspan(first, end - first), pixelsPerEm);
        pieces.clear();
        float width = 0;
        for (std::size_t i = first; i < end; ++i) {
            pieces.push_back(
                DrawnPiece(font, *glyphs_[i].glyph, NextOnLine(i), pixelsPerEm, growth));
            width += static_cast<float>(pieces.back().step);
        }
        // A line keeps the side of its place that it is aligned to, or its middle.
        const PlacedGlyph& last = glyphs_[end - 1];
        const float share = static_cast<float>(style_.alignment) / 2;
        const float left = glyphs_[first].pen.x;
        const float right = last.pen.x + last.advance;
        const Vec2 anchor(left + (right - left) * share, glyphs_[first].pen.y);
        Vec2 pen =
            list.NearestPixelCorner(pose.ToOuter(anchor) - Vec2(width * share / pixelsPerUnit, 0));
        for (const Piece& piece : pieces) {
            if (piece.texture) {
                const Vec2 corner = pen + Vec2(piece.pixels.x, piece.pixels.y) / pixelsPerUnit;
                const Vec2 size = Vec2(piece.pixels.width, piece.pixels.height) / pixelsPerUnit;
                list.AddQuad(piece.texture, {}, {corner.x, corner.y, size.x, size.y}, piece.uv,
                             color);
            }
            pen.x += static_cast<float>(piece.step) / pixelsPerUnit;
        }
        first = end;
    }
}

}  // namespace vorl
