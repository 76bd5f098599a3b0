#include "engine/resources/glyph_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace vorl {
namespace {

/// Gaps narrower than this share of the em, and specks and holes smaller than its square, cannot
/// be told at that size.
constexpr int kEmsPerSeenPart = 20;
/// How far strokes may grow past the frame of the face's own, in pixels: up and down, where lines
/// are set apart, but not across, where the next glyph may stand as close as a pixel.
constexpr int kGrowthPastFrame = 1;
/// Of a glyph's gaps, where they are at least three pixels wide, a bolder weight may fill the
/// middles of no more than this share, as where two strokes meet at an angle; more, and gaps fill
/// along their length.
constexpr float kLeastSeenClearance = 1.5f;
constexpr float kMostGapsFilled = 0.1f;
/// Clear space farther than this share of the em from ink is open space, not a gap.
constexpr float kGapReachEms = 1.0f / 6;
/// Strokes that no gap holds back grow up to this many pixels more than the growth that the weight
/// asks, to make up for those that gaps hold back.
constexpr int kMostGrowthToMakeUp = 2;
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

/// Two neighbours whose nearest ink lies this far apart in direction, as a cosine, lie on either
/// side of the middle of a gap.
constexpr float kFacing = -0.5f;

/// For each pixel, where the nearest ink is, by passes that hand each neighbour's on.
std::vector<Vec2> NearestInk(const InkGrid& ink) {
    const int width = ink.width();
    const int height = ink.height();
    constexpr float kNone = 1e9f;
    std::vector<Vec2> nearest(static_cast<std::size_t>(width) * height, Vec2(kNone));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ink(x, y)) nearest[static_cast<std::size_t>(y * width + x)] = Vec2(x, y);
        }
    }
    const auto offer = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height) return;
        const Vec2 here(x, y);
        Vec2& mine = nearest[static_cast<std::size_t>(y * width + x)];
        const Vec2 theirs = nearest[static_cast<std::size_t>(fromY * width + fromX)];
        const Vec2 toTheirs = theirs - here;
        const Vec2 toMine = mine - here;
        if (glm::dot(toTheirs, toTheirs) < glm::dot(toMine, toMine)) mine = theirs;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                offer(x, y, x - 1, y);
                offer(x, y, x - 1, y - 1);
                offer(x, y, x, y - 1);
                offer(x, y, x + 1, y - 1);
            }
            for (int x = width - 1; x >= 0; --x) offer(x, y, x + 1, y);
        }
        for (int y = height - 1; y >= 0; --y) {
            for (int x = width - 1; x >= 0; --x) {
                offer(x, y, x + 1, y);
                offer(x, y, x + 1, y + 1);
                offer(x, y, x, y + 1);
                offer(x, y, x - 1, y + 1);
            }
            for (int x = 0; x < width; ++x) offer(x, y, x - 1, y);
        }
    }
    return nearest;
}

/// Of the clear pixels no farther than `reach` from ink, those where the nearest ink turns from one
/// stroke to one that faces it, and that lie at least `clearance` from ink.
std::vector<Vec2> GapMiddles(const InkGrid& ink, float reach, float clearance) {
    const int width = ink.width();
    const std::vector<Vec2> nearest = NearestInk(ink);
    const auto away = [&](int x, int y) {
        return Vec2(static_cast<float>(x), static_cast<float>(y)) -
               nearest[static_cast<std::size_t>(y * width + x)];
    };
    std::vector<Vec2> middles;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 here = away(x, y);
            const float distance = glm::length(here);
            if (ink(x, y) || distance > reach || distance < clearance) continue;
            for (const auto [dx, dy] :
                 {std::array{1, 0}, std::array{0, 1}, std::array{1, 1}, std::array{1, -1}}) {
                if (!ink.inside(x + dx, y + dy) || ink(x + dx, y + dy)) continue;
                const Vec2 there = away(x + dx, y + dy);
                if (glm::dot(here, there) < kFacing * distance * glm::length(there)) {
                    middles.emplace_back(x, y);
                    break;
                }
            }
        }
    }
    return middles;
}

/// The share of `middles`, pixels of `own`, that are ink in `bold`.
float ShareFilled(const GlyphOutlineMask& own, const std::vector<Vec2>& middles,
                  const GlyphOutlineMask& bold) {
    if (middles.empty()) return 0;
    const int top = own.bottom + own.ink.height();
    const int boldTop = bold.bottom + bold.ink.height();
    int filled = 0;
    for (const Vec2 middle : middles) {
        // The same pixel, measured from the pen, in the bolder glyph's frame.
        const int x = static_cast<int>(middle.x) + own.left - bold.left;
        const int y = static_cast<int>(middle.y) + boldTop - top;
        filled += !bold.ink.inside(x, y) || bold.ink(x, y);
    }
    return static_cast<float>(filled) / static_cast<float>(middles.size());
}

using Pixels = std::vector<std::array<int, 2>>;

/// The pixels, measured from the pen, of each hole of at least `leastArea` pixels: clear pixels
/// from which no clear path across and down leads out of the mask.
std::vector<Pixels> Holes(const GlyphOutlineMask& mask, int leastArea) {
    const InkGrid& ink = mask.ink;
    const int width = ink.width();
    const int height = ink.height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * height);
    std::vector<Pixels> holes;
    Pixels open;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ink(x, y) || seen[static_cast<std::size_t>(y * width + x)]) continue;
            seen[static_cast<std::size_t>(y * width + x)] = true;
            open.push_back({x, y});
            Pixels hole;
            bool closed = true;
            while (!open.empty()) {
                const auto [atX, atY] = open.back();
                open.pop_back();
                hole.push_back({mask.left + atX, mask.bottom + height - 1 - atY});
                for (const auto [dx, dy] :
                     {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
                    const int nextX = atX + dx;
                    const int nextY = atY + dy;
                    if (!ink.inside(nextX, nextY)) {
                        closed = false;
                        continue;
                    }
                    const auto next = static_cast<std::size_t>(nextY * width + nextX);
                    if (ink(nextX, nextY) || seen[next]) continue;
                    seen[next] = true;
                    open.push_back({nextX, nextY});
                }
            }
            if (closed && std::ssize(hole) >= leastArea) holes.push_back(std::move(hole));
        }
    }
    return holes;
}

/// Whether each of `holes` keeps some of its pixels clear in `bold`, so that holes are kept, not
/// swapped for new ones where strokes meet.
bool KeepsHoles(const std::vector<Pixels>& holes, const GlyphOutlineMask& bold) {
    const int top = bold.bottom + bold.ink.height() - 1;
    return std::ranges::all_of(holes, [&](const Pixels& hole) {
        return std::ranges::any_of(hole, [&](const std::array<int, 2>& pixel) {
            const int x = pixel[0] - bold.left;
            const int y = top - pixel[1];
            return bold.ink.inside(x, y) && !bold.ink(x, y);
        });
    });
}

int InkArea(const InkGrid& ink) {
    int area = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) area += ink(x, y);
    }
    return area;
}

/// Whether inking the clear pixel at `x`, `y` keeps the parts of ink, touching at corners too, and
/// the parts of clear, touching at edges: of its eight neighbours, the ink is one part and the
/// clear beside its four sides is one part.
bool KeepsShape(const InkGrid& ink, int x, int y) {
    // The neighbours round the pixel, each beside the next, from the right.
    constexpr std::array<std::array<int, 2>, 8> kRound{
        {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    std::array<bool, 8> inked{};
    int inkCount = 0;
    for (std::size_t i = 0; i < kRound.size(); ++i) {
        inked[i] = ink(x + kRound[i][0], y + kRound[i][1]);
        inkCount += inked[i];
    }
    // A speck, or a hole filled.
    if (inkCount == 0 || (inked[0] && inked[2] && inked[4] && inked[6])) return false;
    // Each neighbour touches the next round the ring; two inked sides touch across the corner
    // between them too, and two clear sides only through that corner.
    const auto at = [&](std::size_t i) { return inked[i % kRound.size()]; };
    int inkParts = 0;
    int clearParts = 0;
    for (std::size_t i = 0; i < kRound.size(); ++i) {
        const std::size_t after = i + kRound.size();
        // Ink begins here after clear, unless the clear is a single corner between two sides.
        if (at(i) && !at(after - 1) && !(i % 2 == 0 && at(after - 2))) ++inkParts;
        // A clear side, unless the clear corner before it joins it to the clear side before that.
        if (i % 2 == 0 && !at(i) && !(!at(after - 1) && !at(after - 2))) ++clearParts;
    }
    // All round, one part.
    if (inkParts == 0) inkParts = 1;
    if (clearParts == 0) clearParts = 1;
    return inkParts == 1 && clearParts == 1;
}

/// Whether inking the clear pixel at `x`, `y` leaves, to either side of it along its row and its
/// column, either no clear, or clear that runs out of the mask, or a run of at least `leastGap`
/// clear pixels before the next ink.
bool KeepsGapsWide(const InkGrid& ink, int x, int y, int leastGap) {
    for (const auto [dx, dy] :
         {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
        int run = 0;
        int atX = x + dx;
        int atY = y + dy;
        while (ink.inside(atX, atY) && !ink(atX, atY)) {
            ++run;
            atX += dx;
            atY += dy;
        }
        if (run > 0 && run < leastGap && ink.inside(atX, atY)) return false;
    }
    return true;
}

/// The strokes grown by `growth` pixels, as `Emboldened` grows them; past the first `asked`, only
/// where no gap narrows below `leastGap`.
GlyphOutlineMask GrownBy(const GlyphOutlineMask& mask, int growth, int leastGap, int asked);

}  // namespace

float StrokeWeight(const InkGrid& ink) {
    int area = 0;
    int edges = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (!ink(x, y)) continue;
            ++area;
            edges += !ink(x - 1, y) + !ink(x + 1, y) + !ink(x, y - 1) + !ink(x, y + 1);
        }
    }
    return edges > 0 ? 2.0f * static_cast<float>(area) / static_cast<float>(edges) : 0;
}

GlyphOutlineMask Emboldened(const GlyphOutlineMask& mask, float weight, int leastGap) {
    const int growth = static_cast<int>(std::ceil(weight - StrokeWeight(mask.ink)));
    if (growth <= 0 || mask.ink.width() == 0) return mask;
    // Where gaps hold some strokes back, the glyph comes out lighter than the growth would make
    // it: the others grow on, by a pixel at a time, until it is as heavy as asked. Where a single
    // pixel is asked, a pixel is too large a share of a stroke, and more would blot the glyph.
    GlyphOutlineMask bold = GrownBy(mask, growth, leastGap, growth);
    const int most = growth < 2 ? growth : growth + kMostGrowthToMakeUp;
    for (int by = growth + 1; by <= most; ++by) {
        if (StrokeWeight(bold.ink) >= weight) break;
        bold = GrownBy(mask, by, leastGap, growth);
    }
    return bold;
}

namespace {

GlyphOutlineMask GrownBy(const GlyphOutlineMask& mask, int growth, int leastGap, int asked) {
    // Strokes grow by `growth` pixels across, half on each side; the odd pixel goes right and down.
    // An edge that faces down and left, or up and right, grows by as much between, so that it
    // grows evenly along its length.
    const auto grownTo = [](int by, Vec2 out, float distance) {
        const int pixelsAhead = (by + 1) / 2;
        const int pixelsBehind = by / 2;
        const float ahead = static_cast<float>(pixelsAhead) + 0.5f;
        const float behind = static_cast<float>(pixelsBehind) + 0.5f;
        const float facingAhead =
            std::clamp((out.x + out.y) / (distance * std::numbers::sqrt2_v<float>), -1.0f, 1.0f) /
                2 +
            0.5f;
        return behind + (ahead - behind) * facingAhead;
    };
    const int pixelsAhead = (growth + 1) / 2;
    const float ahead = static_cast<float>(pixelsAhead) + 0.5f;

    const int frame = kGrowthPastFrame;
    GlyphOutlineMask bold{mask.left, mask.bottom - frame,
                          InkGrid(mask.ink.width(), mask.ink.height() + 2 * frame)};
    InkGrid& ink = bold.ink;
    for (int y = 0; y < mask.ink.height(); ++y) {
        for (int x = 0; x < mask.ink.width(); ++x) {
            if (mask.ink(x, y)) ink.Set(x, y + frame);
        }
    }
    const InkGrid own = ink;
    const int width = own.width();
    const int height = own.height();
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };

    const std::vector<Vec2> nearest = NearestInk(own);
    const auto away = [&](int x, int y) {
        return Vec2(static_cast<float>(x), static_cast<float>(y)) - nearest[index(x, y)];
    };
    // The clear between two strokes that face each other has its middle where the nearest ink
    // turns from one to the other. Round that middle, gaps are kept `leastGap` wide.
    std::vector<bool> keepClear(static_cast<std::size_t>(width) * height);
    const float reach = ahead + static_cast<float>(leastGap) / 2 + 1;
    const int band = leastGap / 2;
    const float bandRadius = static_cast<float>(leastGap) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (own(x, y) || glm::length(away(x, y)) > reach) continue;
            // A gap one pixel wide is all middle.
            bool middle = (own(x - 1, y) && own(x + 1, y)) || (own(x, y - 1) && own(x, y + 1));
            for (const auto [dx, dy] :
                 {std::array{1, 0}, std::array{0, 1}, std::array{1, 1}, std::array{1, -1}}) {
                if (!own.inside(x + dx, y + dy) || own(x + dx, y + dy)) continue;
                const Vec2 here = away(x, y);
                const Vec2 there = away(x + dx, y + dy);
                middle = middle ||
                         glm::dot(here, there) < kFacing * glm::length(here) * glm::length(there);
            }
            if (!middle) continue;
            for (int dy = -band - 1; dy <= band + 1; ++dy) {
                for (int dx = -band - 1; dx <= band + 1; ++dx) {
                    // Half a gap round the middle, which lies between this pixel and the next.
                    const float distance =
                        std::max(0.0f, std::sqrt(static_cast<float>(dx * dx + dy * dy)) - 0.5f);
                    if (own.inside(x + dx, y + dy) && distance < bandRadius) {
                        keepClear[index(x + dx, y + dy)] = true;
                    }
                }
            }
        }
    }
    struct Reached {
        float distance;
        int x;
        int y;
        bool pastAsked;
    };
    std::vector<Reached> reached;
    // The columns at either edge keep only their own ink, as the next glyph may touch the frame.
    for (int y = 0; y < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            if (own(x, y) || keepClear[index(x, y)]) continue;
            const Vec2 out = away(x, y);
            const float distance = glm::length(out);
            if (distance <= grownTo(growth, out, distance)) {
                reached.push_back({distance, x, y, distance > grownTo(asked, out, distance)});
            }
        }
    }
    // From the strokes outwards, a pixel is inked only where that joins no strokes, closes no
    // gap and leaves no speck: where, of its eight neighbours, the ink is one part and the clear
    // that touches its sides is one part. Past the growth asked, it must also leave no clear
    // between ink, along its row or its column, narrower than `leastGap`, as in the corners of a
    // hole, which the middles of gaps do not reach.
    std::ranges::stable_sort(reached, {}, &Reached::distance);
    for (const Reached& pixel : reached) {
        if (KeepsShape(ink, pixel.x, pixel.y) &&
            (!pixel.pastAsked || KeepsGapsWide(ink, pixel.x, pixel.y, leastGap))) {
            ink.Set(pixel.x, pixel.y);
        }
    }
    return bold;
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
    const std::vector<Pixels> holes = Holes(own, least);
    // Strokes closer than can be seen at this size may touch.
    const int strokes = CountParts(Thickened(own.ink, seen / 2), least).first;
    // The gaps that open to the outside count too, as between the teeth of a comb, where they are
    // wide enough to be seen filling up.
    const std::vector<Vec2> middles =
        GapMiddles(own.ink, static_cast<float>(judgedAt) * kGapReachEms, kLeastSeenClearance);
    // The weights of a face and of a heavier one need not rise in order: of those that keep the
    // gaps, the one with the most ink.
    struct Candidate {
        int ink;
        const GlyphOutline* outline;
        GlyphOutlineMask mask;
    };
    std::vector<Candidate> byInk;
    for (const GlyphOutline& bolder : weights.subspan(1)) {
        GlyphOutlineMask bold = DrawOutline(bolder, judgedAt);
        byInk.push_back({InkArea(bold.ink), &bolder, std::move(bold)});
    }
    std::ranges::stable_sort(byInk, std::greater{}, &Candidate::ink);
    for (Candidate& bolder : byInk) {
        const GlyphOutlineMask& bold = bolder.mask;
        // The quicker tests first.
        if (!KeepsHoles(holes, bold) || ShareFilled(own, middles, bold) > kMostGapsFilled) continue;
        const auto [boldStrokes, boldGaps] = CountParts(bold.ink, least);
        if (boldGaps != gaps || boldStrokes < strokes) continue;
        return judgedAt == pixelsPerEm ? std::move(bolder.mask)
                                       : DrawOutline(*bolder.outline, pixelsPerEm);
    }
    if (judgedAt != pixelsPerEm) return DrawOutline(weights.front(), pixelsPerEm);
    own.ink = WidenStrokes(own.ink, own.ink.width() + 1, false);
    return own;
}

}  // namespace vorl
