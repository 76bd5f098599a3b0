#include "engine/resources/glyph_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace vorl {
namespace {

/// How far strokes may grow past the frame of the face's own, in pixels: up and down, where lines
/// are set apart, but not across, where the next glyph may stand as close as a pixel.
constexpr int kGrowthPastFrame = 1;
/// Strokes that no gap holds back grow up to this many pixels more than the growth that the weight
/// asks, to make up for those that gaps hold back.
constexpr int kMostGrowthToMakeUp = 2;
/// Two neighbours whose nearest ink lies this far apart in direction, as a cosine, lie on either
/// side of the middle of a gap.
constexpr float kFacing = -0.5f;

/// Each pixel's nearest ink, and the way to the pixel from it.
class InkDistances {
public:
    explicit InkDistances(const InkGrid& ink) : ink_(ink), nearest_(NearestInk(ink)) {}

    Vec2 Away(int x, int y) const {
        return Vec2(static_cast<float>(x), static_cast<float>(y)) -
               nearest_[static_cast<std::size_t>(y * ink_.width() + x)];
    }

    /// Whether, between the clear pixel at `x`, `y` and a clear neighbour to its right, below or
    /// on a diagonal, the nearest ink turns from one stroke to one that faces it: the middle of a
    /// gap between them.
    bool TurnsAcross(int x, int y) const {
        const Vec2 here = Away(x, y);
        for (const auto [dx, dy] :
             {std::array{1, 0}, std::array{0, 1}, std::array{1, 1}, std::array{1, -1}}) {
            if (!ink_.inside(x + dx, y + dy) || ink_(x + dx, y + dy)) continue;
            const Vec2 there = Away(x + dx, y + dy);
            if (glm::dot(here, there) < kFacing * glm::length(here) * glm::length(there)) {
                return true;
            }
        }
        return false;
    }

private:
    const InkGrid& ink_;
    std::vector<Vec2> nearest_;
};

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

/// How far from the ink strokes grown by `by` pixels reach, at a clear pixel `distance` from its
/// nearest ink along `out`. Strokes grow by `by` pixels across, half on each side; the odd pixel
/// goes right and down. An edge that faces down and left, or up and right, grows by as much
/// between, so that it grows evenly along its length.
float GrownReach(int by, Vec2 out, float distance) {
    const int pixelsAhead = (by + 1) / 2;
    const int pixelsBehind = by / 2;
    const float ahead = static_cast<float>(pixelsAhead) + 0.5f;
    const float behind = static_cast<float>(pixelsBehind) + 0.5f;
    const float facingAhead =
        std::clamp((out.x + out.y) / (distance * std::numbers::sqrt2_v<float>), -1.0f, 1.0f) / 2 +
        0.5f;
    return behind + (ahead - behind) * facingAhead;
}

/// The mask's ink in a frame `kGrowthPastFrame` pixels taller above and below, and as many columns
/// wider to either side as `room` gives, to grow into.
GlyphOutlineMask Framed(const GlyphOutlineMask& mask, GrowthRoom room) {
    const int frame = kGrowthPastFrame;
    GlyphOutlineMask framed{
        mask.left - room.left, mask.bottom - frame,
        InkGrid(mask.ink.width() + room.left + room.right, mask.ink.height() + 2 * frame)};
    for (int y = 0; y < mask.ink.height(); ++y) {
        for (int x = 0; x < mask.ink.width(); ++x) {
            if (mask.ink(x, y)) framed.ink.Set(x + room.left, y + frame);
        }
    }
    return framed;
}

/// The pixels that growth keeps clear: within half of `leastGap` of the middle of a gap between
/// two strokes that face each other, where the nearest ink turns from one to the other, for gaps
/// no farther than `reach` from ink.
std::vector<bool> KeptClear(const InkGrid& own, const InkDistances& distances, float reach,
                            int leastGap) {
    const int width = own.width();
    std::vector<bool> keepClear(static_cast<std::size_t>(width) * own.height());
    const int band = leastGap / 2;
    const float bandRadius = static_cast<float>(leastGap) / 2;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (own(x, y) || glm::length(distances.Away(x, y)) > reach) continue;
            // A gap one pixel wide is all middle.
            const bool middle = (own(x - 1, y) && own(x + 1, y)) ||
                                (own(x, y - 1) && own(x, y + 1)) || distances.TurnsAcross(x, y);
            if (!middle) continue;
            for (int dy = -band - 1; dy <= band + 1; ++dy) {
                for (int dx = -band - 1; dx <= band + 1; ++dx) {
                    // Half a gap round the middle, which lies between this pixel and the next.
                    const float distance =
                        std::max(0.0f, std::sqrt(static_cast<float>(dx * dx + dy * dy)) - 0.5f);
                    if (own.inside(x + dx, y + dy) && distance < bandRadius) {
                        keepClear[static_cast<std::size_t>((y + dy) * width + x + dx)] = true;
                    }
                }
            }
        }
    }
    return keepClear;
}

/// A clear pixel that growth reaches, and whether only growth past what was asked does.
struct Reached {
    float distance;
    int x;
    int y;
    bool pastAsked;
};

/// The clear pixels that strokes grown by `growth` pixels reach, nearest first, but for those kept
/// clear and the column at either edge where `room` gives none past it, which keeps only its own
/// ink, as the next glyph may touch the frame.
std::vector<Reached> PixelsReached(const InkGrid& own, const InkDistances& distances,
                                   const std::vector<bool>& keepClear, int growth, int asked,
                                   GrowthRoom room) {
    std::vector<Reached> reached;
    const int first = room.left > 0 ? 0 : 1;
    const int end = own.width() - (room.right > 0 ? 0 : 1);
    for (int y = 0; y < own.height(); ++y) {
        for (int x = first; x < end; ++x) {
            if (own(x, y) || keepClear[static_cast<std::size_t>(y * own.width() + x)]) continue;
            const Vec2 out = distances.Away(x, y);
            const float distance = glm::length(out);
            if (distance <= GrownReach(growth, out, distance)) {
                reached.push_back({distance, x, y, distance > GrownReach(asked, out, distance)});
            }
        }
    }
    std::ranges::stable_sort(reached, {}, &Reached::distance);
    return reached;
}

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

struct StrokeGrowth::Ready {
    Ready(const GlyphOutlineMask& given, int gap, GrowthRoom free)
        : mask(given),
          framed(Framed(given, free)),
          distances(framed.ink),
          ownWeight(StrokeWeight(given.ink)),
          leastGap(gap),
          room(free) {}

    /// What growth keeps clear, for strokes that grow this many pixels ahead.
    const std::vector<bool>& KeptClearAhead(int pixelsAhead) {
        const auto [found, added] = keptClear.try_emplace(pixelsAhead);
        if (added) {
            const float ahead = static_cast<float>(pixelsAhead) + 0.5f;
            const float reach = ahead + static_cast<float>(leastGap) / 2 + 1;
            found->second = KeptClear(framed.ink, distances, reach, leastGap);
        }
        return found->second;
    }

    /// The strokes grown by `growth` pixels; past the first `asked`, only where no gap narrows
    /// below `leastGap`.
    GlyphOutlineMask GrownBy(int growth, int asked) {
        GlyphOutlineMask bold = framed;
        const std::vector<bool>& keepClear = KeptClearAhead((growth + 1) / 2);
        // From the strokes outwards, a pixel is inked only where it is a simple point, so that it
        // joins no strokes, closes no gap and leaves no speck. Past the growth asked, it must also
        // leave no clear between ink, along its row or its column, narrower than `leastGap`, as in
        // the corners of a hole, which the middles of gaps do not reach.
        for (const Reached& pixel :
             PixelsReached(framed.ink, distances, keepClear, growth, asked, room)) {
            if (IsSimplePoint(bold.ink, pixel.x, pixel.y) &&
                (!pixel.pastAsked || KeepsGapsWide(bold.ink, pixel.x, pixel.y, leastGap))) {
                bold.ink.Set(pixel.x, pixel.y);
            }
        }
        return bold;
    }

    const GlyphOutlineMask mask;
    const GlyphOutlineMask framed;
    const InkDistances distances;
    const float ownWeight;
    const int leastGap;
    const GrowthRoom room;
    /// By the pixels that strokes grow ahead.
    std::map<int, std::vector<bool>> keptClear;
};

StrokeGrowth::StrokeGrowth(const GlyphOutlineMask& mask, int leastGap, GrowthRoom room)
    : ready_(std::make_unique<Ready>(mask, leastGap, room)) {}

StrokeGrowth::~StrokeGrowth() = default;

GlyphOutlineMask StrokeGrowth::Emboldened(float weight) const {
    Ready& ready = *ready_;
    const int growth = static_cast<int>(std::ceil(weight - ready.ownWeight));
    if (growth <= 0 || ready.mask.ink.width() == 0) return ready.mask;
    // Where gaps hold some strokes back, the glyph comes out lighter than the growth would make
    // it: the others grow on, by a pixel at a time, until it is as heavy as asked. Where a single
    // pixel is asked, a pixel is too large a share of a stroke, and more would blot the glyph.
    GlyphOutlineMask bold = ready.GrownBy(growth, growth);
    const int most = growth < 2 ? growth : growth + kMostGrowthToMakeUp;
    for (int by = growth + 1; by <= most; ++by) {
        if (StrokeWeight(bold.ink) >= weight) break;
        bold = ready.GrownBy(by, growth);
    }
    return bold;
}

GlyphOutlineMask Emboldened(const GlyphOutlineMask& mask, float weight, int leastGap,
                            GrowthRoom room) {
    return StrokeGrowth(mask, leastGap, room).Emboldened(weight);
}

PixelFrame FrameAt(const GlyphOutline& outline, int pixelsPerEm) {
    if (outline.empty() || pixelsPerEm <= 0) return {};
    const auto scale = static_cast<float>(pixelsPerEm);
    Vec2 low = outline.points.front() * scale;
    Vec2 high = low;
    for (const Vec2 point : outline.points) {
        low = glm::min(low, point * scale);
        high = glm::max(high, point * scale);
    }
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x) - std::floor(low.x)),
            static_cast<int>(std::ceil(high.y) - std::floor(low.y))};
}

GlyphOutlineMask DrawOutline(const GlyphOutline& outline, int pixelsPerEm) {
    if (outline.empty() || pixelsPerEm <= 0) return {};
    const auto scale = static_cast<float>(pixelsPerEm);
    std::vector<Vec2> points;
    points.reserve(outline.points.size());
    for (const Vec2 point : outline.points) points.push_back(point * scale);
    const PixelFrame frame = FrameAt(outline, pixelsPerEm);
    return {frame.left, frame.bottom,
            FillNonZero(points, outline.contourEnds, frame.left, frame.bottom, frame.width,
                        frame.height)};
}

}  // namespace vorl
