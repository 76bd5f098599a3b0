#include "engine/resources/glyph_outline.h"

#include <algorithm>
#include <cmath>

namespace vorl {
namespace {

/// Gaps narrower than this share of the em, and specks and holes smaller than its square, cannot
/// be told at that size.
constexpr int kEmsPerSeenPart = 20;
/// Above this many pixels to the em, as while a label zooms, the weight is judged at this size.
constexpr int kLargestJudgedEm = 128;

struct Crossing {
    float x;
    int winding;
};

/// Every pixel within `by` pixels across and down of ink is ink, in a frame that grows to hold it.
InkGrid Thickened(const InkGrid& ink, int by) {
    if (by <= 0) return ink;
    // Across, then down: each pixel is ink where the run of `2 * by + 1` before it holds some.
    const int reach = 2 * by + 1;
    InkGrid across(ink.width() + 2 * by, ink.height());
    for (int y = 0; y < ink.height(); ++y) {
        int lastInk = -reach;
        for (int x = 0; x < across.width(); ++x) {
            if (ink(x, y)) lastInk = x;
            if (x - lastInk < reach) across.Set(x, y);
        }
    }
    InkGrid thick(across.width(), ink.height() + 2 * by);
    for (int x = 0; x < across.width(); ++x) {
        int lastInk = -reach;
        for (int y = 0; y < thick.height(); ++y) {
            if (across(x, y)) lastInk = y;
            if (y - lastInk < reach) thick.Set(x, y);
        }
    }
    return thick;
}

}  // namespace

GlyphOutlineMask DrawOutline(const GlyphOutline& outline, int pixelsPerEm) {
    if (outline.empty() || pixelsPerEm <= 0) return {};
    const auto scale = static_cast<float>(pixelsPerEm);
    Vec2 low = outline.points.front() * scale;
    Vec2 high = low;
    for (const Vec2 point : outline.points) {
        low = glm::min(low, point * scale);
        high = glm::max(high, point * scale);
    }
    GlyphOutlineMask mask{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
                          InkGrid(static_cast<int>(std::ceil(high.x) - std::floor(low.x)),
                                  static_cast<int>(std::ceil(high.y) - std::floor(low.y)))};
    const int width = mask.ink.width();
    std::vector<Crossing> crossings;
    for (int row = 0; row < mask.ink.height(); ++row) {
        // Along the middle of the row, from the bottom.
        const float y = static_cast<float>(mask.bottom + row) + 0.5f;
        crossings.clear();
        std::uint32_t first = 0;
        for (const std::uint32_t end : outline.contourEnds) {
            for (std::uint32_t i = first; i < end; ++i) {
                const Vec2 from = outline.points[i] * scale;
                const Vec2 to = outline.points[i + 1 < end ? i + 1 : first] * scale;
                if ((from.y <= y) == (to.y <= y)) continue;
                const float x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
                crossings.push_back({x, to.y > from.y ? 1 : -1});
            }
            first = end;
        }
        std::ranges::sort(crossings, {}, &Crossing::x);
        const int top = mask.ink.height() - 1 - row;
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(std::ceil(x - 0.5f)) - mask.left, 0, width);
        };
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].winding;
            if (winding == 0) continue;
            for (int x = column(crossings[i].x); x < column(crossings[i + 1].x); ++x) {
                mask.ink.Set(x, top);
            }
        }
    }
    return mask;
}

GlyphOutlineMask DrawBoldest(std::span<const GlyphOutline> weights, int pixelsPerEm) {
    if (weights.empty() || pixelsPerEm <= 0) return {};
    if (weights.size() == 1) return DrawOutline(weights.front(), pixelsPerEm);
    // Gaps grow with the em, so a weight that keeps them at one size keeps them larger too.
    const int judgedAt = std::min(pixelsPerEm, kLargestJudgedEm);
    GlyphOutlineMask own = DrawOutline(weights.front(), judgedAt);
    const int seen = judgedAt / kEmsPerSeenPart;
    const int least = std::max(1, seen * seen);
    const int gaps = CountParts(own.ink, least).second;
    // Strokes closer than can be seen at this size may touch.
    const int strokes = CountParts(Thickened(own.ink, seen / 2), least).first;
    for (auto bolder = weights.rbegin(); bolder + 1 != weights.rend(); ++bolder) {
        GlyphOutlineMask bold = DrawOutline(*bolder, judgedAt);
        const auto [boldStrokes, boldGaps] = CountParts(bold.ink, least);
        if (boldGaps != gaps || boldStrokes < strokes) continue;
        return judgedAt == pixelsPerEm ? bold : DrawOutline(*bolder, pixelsPerEm);
    }
    if (judgedAt != pixelsPerEm) return DrawOutline(weights.front(), pixelsPerEm);
    own.ink = WidenStrokes(own.ink, own.ink.width() + 1, false);
    return own;
}

}  // namespace vorl
