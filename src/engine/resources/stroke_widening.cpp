#include "engine/resources/stroke_widening.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vorl {
namespace {

/// An end of a run of ink at most this many pixels thick can be a tip, as the short bar of ㅏ;
/// thicker ends are strokes of their own.
constexpr int kTipThickness = 2;

struct Step {
    int x;
    int y;
};

/// Every stroke of a design grown one pixel along a way, in a picture of another size from the
/// same top left corner. A pixel is grown only where it is a simple point, so that growth joins no
/// strokes and closes no gap.
class Growth {
public:
    Growth(const InkGrid& source, Step ahead, int width, int height)
        : source_(source),
          ahead_(ahead),
          across_{ahead.y, ahead.x},
          width_(width),
          grown_(source.Resized(width, height)),
          tipPixel_(static_cast<std::size_t>(width) * height),
          keepClear_(tipPixel_.size()) {}

    /// Each stroke grown `ahead`, or the other way where that would swallow a tip or pass the edge
    /// and `mayGoBack`. Tips grow first, so that where one cannot, the stroke that it stands out of
    /// grows the other way rather than swallow it.
    InkGrid Grown(bool mayGoBack) {
        GrowTips();
        GrowRuns(mayGoBack);
        return std::move(grown_);
    }

private:
    std::size_t Index(Step p) const { return static_cast<std::size_t>(p.y * width_ + p.x); }

    /// Whether the pixel a step from (x, y), ahead or with `sign` -1 back, lies in the picture and
    /// is clear in the source, and so is the one past it, so that growth keeps off the next stroke.
    bool Free(int x, int y, int sign) const {
        const int nx = x + sign * ahead_.x;
        const int ny = y + sign * ahead_.y;
        return grown_.inside(nx, ny) && !source_(nx, ny) &&
               !source_(nx + sign * ahead_.x, ny + sign * ahead_.y);
    }

    bool TryGrow(int x, int y, int sign) {
        const int nx = x + sign * ahead_.x;
        const int ny = y + sign * ahead_.y;
        if (!Free(x, y, sign) || grown_(nx, ny) || !IsSimplePoint(grown_, nx, ny)) return false;
        grown_.Set(nx, ny);
        return true;
    }

    /// Whether a stroke ends at (x, y), with nothing ahead of it nor beside that.
    bool EndsHere(int x, int y) const {
        const Step next{x + ahead_.x, y + ahead_.y};
        return source_(x, y) && !source_(next.x, next.y) &&
               !source_(next.x + across_.x, next.y + across_.y) &&
               !source_(next.x - across_.x, next.y - across_.y);
    }

    /// How thick the tip is whose first pixel across is (x, y), or 0 where none begins there. A tip
    /// ends with nothing ahead, one or two pixels thick, and stands out ahead of the stroke that it
    /// crosses.
    int TipThickness(int x, int y) const {
        if (!EndsHere(x, y) || source_(x - across_.x, y - across_.y)) return 0;
        int thickness = 1;
        while (source_(x + thickness * across_.x, y + thickness * across_.y)) ++thickness;
        const Step before{x - across_.x, y - across_.y};
        const Step after{x + thickness * across_.x, y + thickness * across_.y};
        bool tip = thickness <= kTipThickness &&
                   EndsHere(x + (thickness - 1) * across_.x, y + (thickness - 1) * across_.y) &&
                   source_(before.x - ahead_.x, before.y - ahead_.y) &&
                   source_(after.x - ahead_.x, after.y - ahead_.y);
        for (int i = 0; tip && i < thickness; ++i)
            tip = EndsHere(x + i * across_.x, y + i * across_.y);
        return tip ? thickness : 0;
    }

    /// Grows each tip ahead. Where it cannot grow, the pixels on either side of it must stay clear,
    /// or it is swallowed.
    void GrowTips() {
        for (int y = 0; y < source_.height(); ++y) {
            for (int x = 0; x < source_.width(); ++x) {
                const int thickness = TipThickness(x, y);
                if (thickness == 0) continue;
                bool grew = false;
                for (int i = 0; i < thickness; ++i) {
                    const Step p{x + i * across_.x, y + i * across_.y};
                    tipPixel_[Index(p)] = true;
                    grew = TryGrow(p.x, p.y, 1) || grew;
                }
                const Step before{x - across_.x, y - across_.y};
                const Step after{x + thickness * across_.x, y + thickness * across_.y};
                for (const Step side : {before, after}) {
                    if (!grew && grown_.inside(side.x, side.y)) keepClear_[Index(side)] = true;
                }
            }
        }
    }

    /// Whether growing `p` ahead would ink a pixel that keeps a tip clear.
    bool Swallows(Step p) const {
        const Step next{p.x + ahead_.x, p.y + ahead_.y};
        return grown_.inside(next.x, next.y) && keepClear_[Index(next)];
    }

    /// Each run of ink across the way of growth grows as one, ahead where it can.
    void GrowRuns(bool mayGoBack) {
        const int lines = ahead_.x != 0 ? source_.width() : source_.height();
        const int length = ahead_.x != 0 ? source_.height() : source_.width();
        const auto at = [&](int line, int i) {
            return ahead_.x != 0 ? Step{line, i} : Step{i, line};
        };
        const auto inked = [&](int line, int i) { return source_(at(line, i).x, at(line, i).y); };
        for (int line = 0; line < lines; ++line) {
            for (int start = 0; start < length;) {
                if (!inked(line, start)) {
                    ++start;
                    continue;
                }
                int end = start;
                while (end < length && inked(line, end)) ++end;
                bool back = false;
                for (int i = start; i < end; ++i) {
                    const Step p = at(line, i);
                    back = back || !grown_.inside(p.x + ahead_.x, p.y + ahead_.y) || Swallows(p);
                }
                for (int i = start; i < end && (mayGoBack || !back); ++i) {
                    const Step p = at(line, i);
                    if (!tipPixel_[Index(p)]) TryGrow(p.x, p.y, back ? -1 : 1);
                }
                start = end;
            }
        }
    }

    const InkGrid& source_;
    Step ahead_;
    Step across_;
    int width_;
    InkGrid grown_;
    std::vector<bool> tipPixel_;
    std::vector<bool> keepClear_;
};

/// Grows every stroke of `source` one pixel `ahead`, or the other way where that would swallow a
/// tip or pass the edge and `mayGoBack`, in a picture of the given size.
InkGrid Grow(const InkGrid& source, Step ahead, int width, int height, bool mayGoBack = true) {
    return Growth(source, ahead, width, height).Grown(mayGoBack);
}

/// Where a tip of the thin design no longer reaches past the crossed stroke on either side, the
/// pixels that widening added past it on one side are taken away again, if that keeps the shape.
void KeepTips(const InkGrid& thin, InkGrid& wide) {
    constexpr std::array<Step, 4> kWays{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const auto reach = [&](int x, int y, Step way) {
        int steps = 0;
        while (wide(x + (steps + 1) * way.x, y + (steps + 1) * way.y)) ++steps;
        return steps;
    };
    for (int y = 0; y < thin.height(); ++y) {
        for (int x = 0; x < thin.width(); ++x) {
            for (const Step way : kWays) {
                const Step across{way.y, way.x};
                const Step next{x + way.x, y + way.y};
                if (!thin(x, y) || thin(next.x, next.y) ||
                    thin(next.x + across.x, next.y + across.y) ||
                    thin(next.x - across.x, next.y - across.y) ||
                    thin(x + across.x, y + across.y) || thin(x - across.x, y - across.y) ||
                    !thin(x + across.x - way.x, y + across.y - way.y) ||
                    !thin(x - across.x - way.x, y - across.y - way.y)) {
                    continue;
                }
                const int tip = reach(x, y, way);
                for (const int sign : {1, -1}) {
                    const Step side{x + sign * across.x - way.x, y + sign * across.y - way.y};
                    if (tip >= reach(side.x, side.y, way)) break;
                    // Peel what grew past the tip, from the outermost pixel in.
                    bool peeled = true;
                    for (int step = reach(side.x, side.y, way); peeled && step > tip; --step) {
                        const Step p{side.x + step * way.x, side.y + step * way.y};
                        peeled = !thin(p.x, p.y) && IsSimplePoint(wide, p.x, p.y);
                        if (peeled) wide.Clear(p.x, p.y);
                    }
                    if (peeled) break;
                }
            }
        }
    }
}

}  // namespace

InkGrid WidenStrokes(const InkGrid& thin, int width, bool levelToo) {
    InkGrid wide =
        Grow(thin, {1, 0}, std::clamp(width, thin.width(), thin.width() + 1), thin.height());
    if (levelToo) wide = Grow(wide, {0, 1}, wide.width(), wide.height() + 1);
    KeepTips(thin, wide);
    return wide;
}

InkGrid WidenLevelStrokes(const InkGrid& wide) {
    // Growing upwards could swallow the tips that stand above a stroke, which are two pixels wide.
    InkGrid wider = Grow(wide, {0, 1}, wide.width(), wide.height() + 1, false);
    KeepTips(wide, wider);
    return wider;
}

InkGrid WidenUprightStrokes(const InkGrid& wide, int width) {
    InkGrid wider =
        Grow(wide, {1, 0}, std::clamp(width, wide.width(), wide.width() + 1), wide.height(), false);
    // Grown beside the end of an upright stroke, a pixel would lengthen the stroke that ends a row
    // short of it on the right, and so level the tip between them, as at the foot of ㅂ.
    for (int y = 0; y < wider.height(); ++y) {
        for (int x = 1; x < wider.width(); ++x) {
            if (!wider(x, y) || wide(x, y) || !wide(x - 1, y)) continue;
            for (const int down : {1, -1}) {
                if (!wide(x - 1, y + down) && wide(x, y - down)) {
                    wider.Clear(x, y);
                    break;
                }
            }
        }
    }
    KeepTips(wide, wider);
    return wider;
}

}  // namespace vorl
