#include "engine/resources/stroke_widening.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace vorl {
namespace {

/// Thicker ends are strokes of their own.
constexpr int kTipThickness = 2;

struct Step {
    int x;
    int y;
};

/// Whether inking (x, y) leaves as many parts of ink, touching at corners too, and of the clear
/// between, touching at edges: its inked neighbours touch one another round it, and the clear ones
/// beside its edges do too.
bool KeepsShape(const InkGrid& ink, int x, int y) {
    const auto parts = [&](bool inked) {
        std::array<bool, 9> seen{};
        int count = 0;
        for (int start = 0; start < 9; ++start) {
            const bool edge = start % 2 == 1;
            if (start == 4 || seen[start] || ink(x + start % 3 - 1, y + start / 3 - 1) != inked ||
                (!inked && !edge)) {
                continue;
            }
            ++count;
            std::vector<int> open{start};
            seen[start] = true;
            while (!open.empty()) {
                const int at = open.back();
                open.pop_back();
                for (int next = 0; next < 9; ++next) {
                    const int dx = next % 3 - at % 3;
                    const int dy = next / 3 - at / 3;
                    const bool touches =
                        std::abs(dx) <= 1 && std::abs(dy) <= 1 && (inked || dx == 0 || dy == 0);
                    if (next == 4 || seen[next] || !touches ||
                        ink(x + next % 3 - 1, y + next / 3 - 1) != inked) {
                        continue;
                    }
                    seen[next] = true;
                    open.push_back(next);
                }
            }
        }
        return count;
    };
    return parts(true) == 1 && parts(false) == 1;
}

/// Grows every stroke of `source` one pixel `ahead`, or the other way where that would swallow a
/// tip or pass the edge and `mayGoBack`, in a picture of the given size.
InkGrid Grow(const InkGrid& source, Step ahead, int width, int height, bool mayGoBack = true) {
    const Step across{ahead.y, ahead.x};
    InkGrid grown = source.Resized(width, height);
    const auto free = [&](int x, int y, int sign) {
        const int nx = x + sign * ahead.x;
        const int ny = y + sign * ahead.y;
        return grown.inside(nx, ny) && !source(nx, ny) &&
               !source(nx + sign * ahead.x, ny + sign * ahead.y);
    };
    const auto tryGrow = [&](int x, int y, int sign) {
        const int nx = x + sign * ahead.x;
        const int ny = y + sign * ahead.y;
        if (!free(x, y, sign) || grown(nx, ny) || !KeepsShape(grown, nx, ny)) return false;
        grown.Set(nx, ny);
        return true;
    };
    // A tip ends with nothing ahead, one or two pixels thick, and stands out ahead of the stroke
    // that it crosses.
    // Where it cannot grow, the pixels on either side of it must stay clear, or it is swallowed.
    std::vector<bool> tipPixel(static_cast<std::size_t>(width) * height);
    std::vector<bool> keepClear(tipPixel.size());
    const auto endsHere = [&](int x, int y) {
        const Step next{x + ahead.x, y + ahead.y};
        return source(x, y) && !source(next.x, next.y) &&
               !source(next.x + across.x, next.y + across.y) &&
               !source(next.x - across.x, next.y - across.y);
    };
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // From the first pixel of a run across.
            if (!endsHere(x, y) || source(x - across.x, y - across.y)) continue;
            int thickness = 1;
            while (source(x + thickness * across.x, y + thickness * across.y)) ++thickness;
            const Step before{x - across.x, y - across.y};
            const Step after{x + thickness * across.x, y + thickness * across.y};
            bool tip = thickness <= kTipThickness &&
                       endsHere(x + (thickness - 1) * across.x, y + (thickness - 1) * across.y) &&
                       source(before.x - ahead.x, before.y - ahead.y) &&
                       source(after.x - ahead.x, after.y - ahead.y);
            for (int i = 0; tip && i < thickness; ++i)
                tip = endsHere(x + i * across.x, y + i * across.y);
            if (!tip) continue;
            bool grew = false;
            for (int i = 0; i < thickness; ++i) {
                const Step p{x + i * across.x, y + i * across.y};
                tipPixel[p.y * width + p.x] = true;
                grew = tryGrow(p.x, p.y, 1) || grew;
            }
            for (const Step side : {before, after}) {
                if (!grew && grown.inside(side.x, side.y))
                    keepClear[side.y * width + side.x] = true;
            }
        }
    }
    const auto swallows = [&](int x, int y) {
        const int nx = x + ahead.x;
        const int ny = y + ahead.y;
        return grown.inside(nx, ny) && keepClear[ny * width + nx];
    };

    // Each run of ink across the way of growth grows as one, ahead where it can.
    const int lines = ahead.x != 0 ? source.width() : source.height();
    const int length = ahead.x != 0 ? source.height() : source.width();
    const auto at = [&](int line, int i) { return ahead.x != 0 ? Step{line, i} : Step{i, line}; };
    for (int line = 0; line < lines; ++line) {
        for (int start = 0; start < length;) {
            if (!source(at(line, start).x, at(line, start).y)) {
                ++start;
                continue;
            }
            int end = start;
            while (end < length && source(at(line, end).x, at(line, end).y)) ++end;
            bool back = false;
            for (int i = start; i < end; ++i) {
                const Step p = at(line, i);
                const bool pastEdge = !grown.inside(p.x + ahead.x, p.y + ahead.y);
                back = back || pastEdge || swallows(p.x, p.y);
            }
            for (int i = start; i < end && (mayGoBack || !back); ++i) {
                const Step p = at(line, i);
                if (!tipPixel[p.y * width + p.x]) tryGrow(p.x, p.y, back ? -1 : 1);
            }
            start = end;
        }
    }
    return grown;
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
                        peeled = !thin(p.x, p.y) && KeepsShape(wide, p.x, p.y);
                        if (peeled) wide.Clear(p.x, p.y);
                    }
                    if (peeled) break;
                }
            }
        }
    }
}

}  // namespace

std::pair<int, int> CountParts(const InkGrid& ink, int leastArea) {
    // With a clear frame, so that all the clear round the ink is one part.
    const int width = ink.width() + 2;
    const int height = ink.height() + 2;
    const auto inked = [&](int at) { return ink(at % width - 1, at / width - 1); };
    std::vector<bool> seen(static_cast<std::size_t>(width) * height);
    std::pair<int, int> parts;
    std::vector<int> open;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start]) continue;
        const bool isInk = inked(start);
        int area = 0;
        seen[start] = true;
        open.push_back(start);
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            ++area;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx;
                    const int y = at / width + dy;
                    const int next = y * width + x;
                    if ((!isInk && dx != 0 && dy != 0) || x < 0 || y < 0 || x >= width ||
                        y >= height || seen[next] || inked(next) != isInk) {
                        continue;
                    }
                    seen[next] = true;
                    open.push_back(next);
                }
            }
        }
        if (area >= leastArea) ++(isInk ? parts.first : parts.second);
    }
    return parts;
}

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
