#include "engine/resources/ink_grid.h"

#include <cmath>

namespace vorl {
namespace {

/// Flood fill: calls `visit` with the pixels of each connected component of those of a `width` by
/// `height` grid that are `member`, 8-connected or else 4-connected, and whether it reaches an
/// edge of the grid.
template <typename Member, typename Visit>
void ForEachComponent(int width, int height, bool eightConnected, Member member, Visit visit) {
    // The four sides, then the four corners that 8-connectivity adds.
    constexpr std::array<std::array<int, 2>, 8> kNeighbours{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    const std::span steps(kNeighbours.data(), eightConnected ? 8 : 4);
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    std::vector<bool> seen(static_cast<std::size_t>(width) * height);
    GridPixels component;
    GridPixels open;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[index(x, y)] || !member(x, y)) continue;
            seen[index(x, y)] = true;
            open.push_back({x, y});
            component.clear();
            bool reachesEdge = false;
            while (!open.empty()) {
                const auto [atX, atY] = open.back();
                open.pop_back();
                component.push_back({atX, atY});
                reachesEdge =
                    reachesEdge || atX == 0 || atY == 0 || atX == width - 1 || atY == height - 1;
                for (const auto [dx, dy] : steps) {
                    const int nextX = atX + dx;
                    const int nextY = atY + dy;
                    if (nextX < 0 || nextY < 0 || nextX >= width || nextY >= height ||
                        seen[index(nextX, nextY)] || !member(nextX, nextY)) {
                        continue;
                    }
                    seen[index(nextX, nextY)] = true;
                    open.push_back({nextX, nextY});
                }
            }
            visit(component, reachesEdge);
        }
    }
}

}  // namespace

int InkArea(const InkGrid& ink) {
    int area = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) area += ink(x, y);
    }
    return area;
}

bool IsSimplePoint(const InkGrid& ink, int x, int y) {
    // The neighbours round the pixel, each beside the next, from the right; sides at even places.
    constexpr std::array<std::array<int, 2>, 8> kRound{
        {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    std::array<bool, 8> inked{};
    int inkCount = 0;
    for (std::size_t i = 0; i < kRound.size(); ++i) {
        inked[i] = ink(x + kRound[i][0], y + kRound[i][1]);
        inkCount += inked[i];
    }
    // A speck, or a hole filled. Past this, both ink and clear lie round the pixel, so each has a
    // component at least.
    if (inkCount == 0 || (inked[0] && inked[2] && inked[4] && inked[6])) return false;
    // Each neighbour touches the next round the ring; two inked sides touch across the corner
    // between them too, and two clear sides only through that corner. A component begins where
    // one of its kind follows the other.
    const auto at = [&](std::size_t i) { return inked[i % kRound.size()]; };
    int inkComponents = 0;
    int clearComponents = 0;
    for (std::size_t i = 0; i < kRound.size(); ++i) {
        const std::size_t after = i + kRound.size();
        // Ink begins here after clear, unless the clear is a single corner between two sides.
        if (at(i) && !at(after - 1) && !(i % 2 == 0 && at(after - 2))) ++inkComponents;
        // A clear side, unless the clear corner before it joins it to the clear side before that.
        if (i % 2 == 0 && !at(i) && !(!at(after - 1) && !at(after - 2))) ++clearComponents;
    }
    return inkComponents == 1 && clearComponents == 1;
}

std::pair<int, int> CountComponents(const InkGrid& ink, int leastArea) {
    // In a clear frame, so that all the clear round the ink is one component.
    const int width = ink.width() + 2;
    const int height = ink.height() + 2;
    const auto inked = [&](int x, int y) { return ink(x - 1, y - 1); };
    std::pair<int, int> components;
    const auto count = [leastArea](int& counted) {
        return [&counted, leastArea](const GridPixels& component, bool) {
            counted += std::ssize(component) >= leastArea;
        };
    };
    ForEachComponent(width, height, true, inked, count(components.first));
    ForEachComponent(
        width, height, false, [&](int x, int y) { return !inked(x, y); }, count(components.second));
    return components;
}

std::vector<GridPixels> FindHoles(const InkGrid& ink, int leastArea) {
    std::vector<GridPixels> holes;
    ForEachComponent(
        ink.width(), ink.height(), false, [&](int x, int y) { return !ink(x, y); },
        [&](const GridPixels& component, bool reachesEdge) {
            if (!reachesEdge && std::ssize(component) >= leastArea) holes.push_back(component);
        });
    return holes;
}

InkGrid Dilated(const InkGrid& ink, int by) {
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
    InkGrid dilated(across.width(), ink.height() + 2 * by);
    for (int x = 0; x < across.width(); ++x) {
        int lastInk = -reach;
        for (int y = 0; y < dilated.height(); ++y) {
            if (across(x, y)) lastInk = y;
            if (y - lastInk < reach) dilated.Set(x, y);
        }
    }
    return dilated;
}

std::vector<Vec2> NearestInk(const InkGrid& ink) {
    const int width = ink.width();
    const int height = ink.height();
    // Far enough from any grid that every ink is nearer.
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
    // Twice over, as one round leaves some pixels with ink that is not their nearest.
    for (int round = 0; round < 2; ++round) {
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

InkGrid FillNonZero(std::span<const Vec2> points, std::span<const std::uint32_t> contourEnds,
                    int left, int bottom, int width, int height) {
    struct Crossing {
        float x;
        int winding;
    };
    InkGrid ink(width, height);
    std::vector<Crossing> crossings;
    for (int row = 0; row < height; ++row) {
        // Along the middle of the row, from the bottom.
        const float y = static_cast<float>(bottom + row) + 0.5f;
        crossings.clear();
        std::uint32_t first = 0;
        for (const std::uint32_t end : contourEnds) {
            for (std::uint32_t i = first; i < end; ++i) {
                const Vec2 from = points[i];
                const Vec2 to = points[i + 1 < end ? i + 1 : first];
                if ((from.y <= y) == (to.y <= y)) continue;
                const float x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
                crossings.push_back({x, to.y > from.y ? 1 : -1});
            }
            first = end;
        }
        std::ranges::sort(crossings, {}, &Crossing::x);
        const int top = height - 1 - row;
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(std::ceil(x - 0.5f)) - left, 0, width);
        };
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].winding;
            if (winding == 0) continue;
            for (int x = column(crossings[i].x); x < column(crossings[i + 1].x); ++x) {
                ink.Set(x, top);
            }
        }
    }
    return ink;
}

}  // namespace vorl
