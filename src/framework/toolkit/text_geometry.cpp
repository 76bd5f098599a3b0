/*
 * Measures texts and lays out their glyphs as quads of four corners. `AdvanceAt` gives the step
 * from one character to the next to both `Measure` and `GenerateGeometry`, so the measured and the
 * drawn widths agree. `AreaOf` and `LineStart` place the block and its lines around the anchor at
 * the origin, with y falling from line to line. The colours made here are still without the text's
 * own tint.
 */
#include <array>

#include "framework/toolkit/text_mesh_data.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

/// From this version on, a font's texts are centred on whole texels.
constexpr int kSnappingFontVersion = 2;
// White, which leaves a tint unchanged when multiplied with it.
constexpr Pixel kUntinted{255, 255, 255, 255};
// A packed font's vertex colours name the glyph's channel, so they carry no text colour.
constexpr std::array<Pixel, 4> kChannelSelectors{
    {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 255}}};
/// Each corner's share of the way from a glyph's first corner to its second.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

/// What the inline commands have set so far.
struct Style {
    Pixel top = kUntinted;
    Pixel bottom = kUntinted;
    int gradientColumn = 0;

    void Apply(const vexaColoredText::Command& command) {
        // A command sets either the gradient or the two colours; the other part of the style
        // stays.
        if (command.gradientColumn) {
            gradientColumn = *command.gradientColumn;
        } else {
            top = command.top;
            bottom = command.bottom;
        }
    }
};

// Rounds towards zero: with texels of 2, an offset of -7.4 becomes -6. Without a font, or with an
// older one, the offset stays as it is.
float SnapToTexels(float offset, const vexaFontData* font, int axis, Vec2 scale) {
    if (!font || font->version < kSnappingFontVersion) return offset;
    const float texel = font->texelSize[axis] * scale[axis];
    return texel == 0 ? offset : std::trunc(offset / texel) * texel;
}

void AddQuad(TextGeometry& geometry, const vexaFontData& font, const vexaFontChar& glyph,
             Vec2 cursor, Vec2 scale, const Style& style) {
    // The column's offset as a share of the gradient texture: column 1 of 4 gives 0.25. The lower
    // bound of 1 avoids a division by zero.
    const float column = static_cast<float>(style.gradientColumn) /
                         static_cast<float>(std::max(font.gradientCount, 1));
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 corner = kCorners.at(i);
        geometry.vertices.emplace_back(
            cursor + glm::mix(Vec2(glyph.p0), Vec2(glyph.p1), corner) * scale, 0);
        // For a flipped glyph the corner's axes change places, so corner 1 reads the place of
        // corner 2.
        geometry.uvs.push_back(
            glm::mix(glyph.uv0, glyph.uv1, glyph.flipped ? Vec2(corner.y, corner.x) : corner));
        if (font.textureGradients) {
            geometry.uv2.push_back((i < glyph.gradientUv.size() ? glyph.gradientUv[i] : Vec2(0)) +
                                   Vec2(column, 0));
        }
        // Corners 0 and 1 take the top colour, the same pair that `WriteMesh` tints with it.
        const Pixel inlineColor = corner.y == 0 ? style.top : style.bottom;
        geometry.untintedColors.push_back(
            font.isPacked ? kChannelSelectors.at(glyph.channel % kChannelSelectors.size())
                          : inlineColor);
    }
}

}  // namespace

float vexaTextMeshData::platformSpacing() const {
    return spacing * vexaSystem::retinaFactor();
}

float vexaTextMeshData::lineHeight() const {
    return fontInst() ? fontInst()->lineHeight * totalScale().y : 0;
}

float vexaTextMeshData::linePitch() const {
    return lineHeight() * (1 + lineSpacing / 100);
}

float vexaTextMeshData::AdvanceAt(std::u32string_view characters, std::size_t index) const {
    const vexaFontData* inst = fontInst();
    if (!inst) return 0;
    float advance = inst->Glyph(characters[index]).advance + platformSpacing();
    // The last character has no neighbour to be kerned with.
    if (kerning && index + 1 < characters.size()) {
        advance += inst->KerningBetween(characters[index], characters[index + 1]);
    }
    return advance * totalScale().x;
}

Vec2 vexaTextMeshData::Measure(std::u32string_view characters) const {
    // The height is negative, and an empty text still counts as one line.
    Vec2 size{0, -lineHeight()};
    float cursor = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '\n') {
            cursor = 0;
            size.y -= lineHeight();
        } else {
            cursor += AdvanceAt(characters, i);
            // Compares magnitudes but keeps the sign, so a text mirrored by a negative scale is
            // measured too.
            if (std::abs(cursor) > std::abs(size.x)) size.x = cursor;
        }
    }
    return size;
}

float vexaTextMeshData::LineStart(float width) const {
    const float share = AnchorFraction(anchor).x;
    // Only a centred line can start between texels because of its halved width. Otherwise the line
    // starts at 0 for a share of 0 and at -width for a share of 1.
    return share == 0.5f ? SnapToTexels(-width / 2, fontInst(), 0, totalScale()) : -width * share;
}

Rect vexaTextMeshData::AreaOf(std::u32string_view characters) const {
    const float width = Measure(characters).x;
    // The first line counts with its plain height, each further one with the pitch: height 10 and
    // spacing 20 give 10 + 12 = 22 for two lines.
    const float height =
        lineHeight() + linePitch() * static_cast<float>(std::ranges::count(characters, '\n'));
    const float share = AnchorFraction(anchor).y;
    const float top = share == 0.5f ? SnapToTexels(height / 2, fontInst(), 1, totalScale())
                                    : height * (1 - share);
    return {LineStart(width), top - height, width, height};
}

void vexaTextMeshData::GenerateGeometry(TextGeometry& geometry, std::size_t quads) {
    // Comes before any measuring, since fitting the text also sets its scale.
    const vexaColoredText& formatted = formattedText();
    const std::u32string_view all = formatted.text();
    const vexaFontData* inst = fontInst();
    if (!inst) return;
    const auto resize = [&](std::size_t corners) {
        geometry.vertices.resize(corners, Vec3(0));
        geometry.uvs.resize(corners, Vec2(0));
        geometry.uv2.resize(inst->textureGradients ? corners : 0, Vec2(0));
        geometry.untintedColors.resize(corners);
    };
    // Emptied first, so that the last `resize` fills what the glyphs leave over with zeros. Those
    // spare quads shrink to a point and draw nothing.
    resize(0);

    Style style{.gradientColumn = textureGradient};
    auto command = formatted.commands().begin();
    // The cursor starts one line height below the top edge of the area.
    Vec2 cursor{0, AreaOf(all).max().y - lineHeight()};
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Commands at the same index are applied in their order, so the later one wins.
        for (; command != formatted.commands().end() && command->index <= i; ++command)
            style.Apply(*command);
        // Each line is aligned by its own width. On the last line `find` returns npos, and
        // `substr` stops at the end of the text.
        if (i == 0 || all[i - 1] == '\n')
            cursor.x = LineStart(Measure(all.substr(i, all.find('\n', i) - i)).x);
        if (all[i] == '\n') {
            cursor.y -= linePitch();
        } else {
            AddQuad(geometry, *inst, inst->Glyph(all[i]), cursor, totalScale(), style);
            cursor.x += AdvanceAt(all, i);
        }
    }
    // `quads` must be no less than the number of visible characters, or the last glyphs are cut
    // off.
    resize(quads * kCorners.size());
}

}  // namespace vorl
