#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/resources/font.h"
#include "engine/resources/resources.h"

namespace vorl {
namespace {

/// Chinese and Japanese are written without blanks, and may break between any two of these.
constexpr char32_t kFirstIdeograph = 0x3040;
constexpr char32_t kLastIdeograph = 0x9fff;
constexpr std::u32string_view kNeverStartsALine = U"ー々っゃゅょッャュョァィゥェォ";
/// Ideographs and Hangul fill their whole em, so their lines need this many ems to stay apart.
constexpr float kFullEmLineStep = 1.125f;
/// In radians: a label turned less than this is drawn on the pixel grid.
constexpr float kUprightAngle = 1e-4f;

using Line = std::u32string_view;

bool MayBreakBefore(char32_t code) {
    return code == U' ' || (code >= kFirstIdeograph && code <= kLastIdeograph &&
                            kNeverStartsALine.find(code) == Line::npos);
}

float WidthInEms(const Font& font, Line line) {
    float width = 0;
    for (const char32_t code : line) width += font.GetGlyph(code).advance;
    return width;
}

/// How much of the paragraph goes on its first line. A word that is too long stays whole.
std::size_t FirstLineLength(const Font& font, Line paragraph, float limit) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; limit > 0 && i < paragraph.size(); ++i) {
        if (MayBreakBefore(paragraph[i])) lastBreak = i;
        width += font.GetGlyph(paragraph[i]).advance;
        if (width > limit && lastBreak > 0) return lastBreak;
    }
    return paragraph.size();
}

std::vector<Line> BreakLines(const Font& font, Line text, float limit) {
    std::vector<Line> lines;
    while (true) {
        const std::size_t length = FirstLineLength(font, text.substr(0, text.find(U'\n')), limit);
        lines.push_back(text.substr(0, length));
        if (length == text.size()) return lines;
        const bool atSeparator = text[length] == U' ' || text[length] == U'\n';
        text.remove_prefix(length + (atSeparator ? 1 : 0));
    }
}

}  // namespace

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
    style_.wrapWidth = width;
    stale_ = true;
}

void Text::LayOutNow() {
    if (!std::exchange(stale_, false)) return;
    const Font& font = Resources::font();
    const float em = style_.fontSize;
    const std::u32string codes = DecodeUtf8(text_);
    const auto lines = BreakLines(font, codes, style_.wrapWidth / em);

    float width = 0;
    for (const Line line : lines) width = std::max(width, WidthInEms(font, line));
    float step = font.lineHeight * style_.lineSpacing;
    if (std::ranges::any_of(codes, [](char32_t code) { return code >= kFirstIdeograph; })) {
        step = std::max(step, kFullEmLineStep);
    }
    const float firstToLast = step * static_cast<float>(lines.size() - 1);
    const float shareOfSlack = static_cast<float>(style_.alignment) / 2;

    glyphs_.clear();
    Vec2 pen{0, (firstToLast - font.capHeight) / 2};
    for (const Line line : lines) {
        pen.x = (width - WidthInEms(font, line)) * shareOfSlack - width / 2;
        for (const char32_t code : line) {
            const Glyph& glyph = font.GetGlyph(code);
            if (glyph.bounds.width > 0) glyphs_.push_back({pen * em, &glyph});
            pen.x += glyph.advance;
        }
        pen.y -= step;
    }
    object().rect().setSizeDelta(Vec2(width, firstToLast + font.lineHeight) * em);
}

void Text::Draw(DrawList& list) const {
    Pose pose = object().worldPose();
    pose.position = pose.ToOuter(object().rect().localBounds().center());
    const Font& font = Resources::font();
    const float em = style_.fontSize;
    const float pixelsPerUnit = list.pixelsPerUnit();
    const bool upright =
        std::abs(pose.angle) < kUprightAngle && pose.scale.x > 0 && pose.scale.y > 0;
    for (const PlacedGlyph& placed : glyphs_) {
        const Glyph::Drawn drawn =
            placed.glyph->DrawnAt(em * std::abs(pose.scale.y) * pixelsPerUnit);
        const Glyph& design = *drawn.design;
        // A glyph that is drawn larger or smaller keeps the middle of its place on the line.
        const Vec2 middle = placed.pen + Vec2(placed.glyph->advance, font.capHeight) * (em / 2);
        const Vec2 ownMiddle = Vec2(design.advance, font.capHeight) / 2.0f;
        const float drawnEm = em * drawn.ratio;
        const Rect bounds = Rect::FromCorners(middle + (design.bounds.min() - ownMiddle) * drawnEm,
                                              middle + (design.bounds.max() - ownMiddle) * drawnEm);
        if (!upright) {
            list.AddQuad(font.texture, pose, bounds, design.uv, color);
            continue;
        }
        // On the screen's pixel grid, the texels of an upright glyph are whole pixels.
        const Vec2 texels = glm::round(design.bounds.size() * design.texelsPerEm);
        const Vec2 corner = list.NearestPixelCorner(pose.ToOuter(bounds.min()));
        const Vec2 size = texels * static_cast<float>(drawn.scale) / pixelsPerUnit;
        list.AddQuad(font.texture, {}, {corner.x, corner.y, size.x, size.y}, design.uv, color);
    }
}

}  // namespace vorl
