#include "engine/render/software/quad_texels.h"

#include <algorithm>
#include <cstring>

#include "engine/render/software/texel_runs.h"

namespace vorl {
namespace {

// The triangles find where a pixel's centre lies among the texels in a dozen steps in floats. A
// centre that lies further from a texel's edge than all their rounding may come to, many times
// over, takes the same texel however it is worked out.

/// A float's rounding moves it by at most half this share of itself.
constexpr double kFloatRounding = 1.0 / (1 << 23);
/// How many times over.
constexpr double kRoundingSafety = 4;
/// Steps from the corners to a pixel that round its texture coordinates by a share of the largest
/// of them: where the row's edges cross it, and along the row.
constexpr double kUvRoundings = 8;
/// Steps that round a pixel's place by a share of the largest corner, each moving its texture
/// coordinates by their change per pixel: the crossings of the row's two edges, the row's width
/// and the pixel's offset along it.
constexpr double kPlaceRoundings = 4;
/// Steps that round where a pixel lies among the texels by a share of that: the scaling to the
/// texture's size, and the nudge.
constexpr double kTexelRoundings = 2;
/// A share of one texel besides, so that the margin never comes to nothing.
constexpr double kLeastRounding = 1;
// The bound is reckoned for quads within these; others are left to the triangles.
/// Texture coordinates no larger than this: a texture repeated a few times over.
constexpr float kLargestQuadUv = 4;
/// Textures no larger than this a side.
constexpr int kLargestQuadTexture = 4096;
/// No more texels to a pixel than this: a picture shrunk at most by half.
constexpr double kMostTexelsPerPixel = 2;

/// The largest coordinate of the three.
template <class T>
double Largest(T a, T b, T c) {
    const auto most = glm::max(glm::max(glm::abs(a), glm::abs(b)), glm::abs(c));
    return static_cast<double>(std::max(most.x, most.y));
}

/// How far from a texel's edge a pixel's centre must lie among the texture's `texels` columns or
/// rows, for the triangles' steps to take the texel that it lies in. `farthest` is the largest
/// place among them of the quad's pixels; `perX` and `perY` are the change of the texture
/// coordinates for each pixel along the screen's axes.
double Margin(const QuadCorners& corners, int texels, double farthest, glm::dvec2 perX,
              glm::dvec2 perY) {
    const auto& [first, xEnd, yEnd] = corners;
    const double places = Largest(first.position, xEnd.position, yEnd.position);
    const double uvs = Largest(first.uv, xEnd.uv, yEnd.uv);
    const double change = Largest(perX, perY, glm::dvec2(0));
    // In texture coordinates: the rounding of the coordinates themselves, and that of a pixel's
    // place, where they change along it.
    const double uvError =
        kFloatRounding * (kUvRoundings * uvs + kPlaceRoundings * places * change);
    return kRoundingSafety *
           (texels * uvError + kFloatRounding * (kTexelRoundings * farthest + kLeastRounding));
}

}  // namespace

bool QuadTexels::Find(const Texture& texture, const QuadCorners& corners, const PixelBox& box) {
    const auto& [first, xEnd, yEnd] = corners;
    const glm::ivec2 size(texture.width(), texture.height());
    const auto small = [](Vec2 uv) {
        return glm::all(glm::lessThanEqual(glm::abs(uv), Vec2(kLargestQuadUv)));
    };
    if (glm::any(glm::greaterThan(size, glm::ivec2(kLargestQuadTexture))) || !small(first.uv) ||
        !small(xEnd.uv) || !small(yEnd.uv)) {
        return false;
    }
    const glm::dvec2 perX = (glm::dvec2(xEnd.uv) - glm::dvec2(first.uv)) /
                            (static_cast<double>(xEnd.position.x) - first.position.x);
    const glm::dvec2 perY = (glm::dvec2(yEnd.uv) - glm::dvec2(first.uv)) /
                            (static_cast<double>(yEnd.position.y) - first.position.y);
    const glm::dvec2 dsize(size);
    if (glm::any(glm::greaterThan(glm::abs(perX) * dsize, glm::dvec2(kMostTexelsPerPixel))) ||
        glm::any(glm::greaterThan(glm::abs(perY) * dsize, glm::dvec2(kMostTexelsPerPixel)))) {
        return false;
    }
    const bool upright = perX.y == 0 && perY.x == 0;
    if (!upright && !(perX.x == 0 && perY.y == 0)) return false;
    upright_ = upright;
    FindColumns(texture, corners, box, perX, perY);
    FindRows(texture, corners, box);
    return true;
}

/// Where each column's pixel centres lie among the texture's columns, or its rows, lies on a line,
/// whose largest coordinate bounds what rounding may come to in every column. Each takes the texel
/// there, held to the texture as the triangles hold it; none where rounding could tip it into the
/// next.
void QuadTexels::FindColumns(const Texture& texture, const QuadCorners& corners,
                             const PixelBox& box, glm::dvec2 perX, glm::dvec2 perY) {
    const glm::ivec2 size(texture.width(), texture.height());
    const glm::dvec2 origin(corners.first.position);
    const int texels = upright_ ? size.x : size.y;
    const auto coordinate = [&](int x) {
        const glm::dvec2 uv = glm::dvec2(corners.first.uv) + perX * (x + 0.5 - origin.x);
        return upright_ ? ColumnAt(uv.x, size.x) : RowAt(uv.y, size.y);
    };
    const double start = coordinate(box.left);
    const double step = upright_ ? perX.x * size.x : -perX.y * size.y;
    const double farthest = std::max(std::abs(start), std::abs(coordinate(box.right - 1)));
    const double margin = Margin(corners, texels, farthest, perX, perY);
    const int scale = upright_ ? 1 : size.x;
    columns_.resize(box.right - box.left);
    for (int i = 0; i < box.right - box.left; ++i) {
        const double at = start + step * i;
        const double nearest = Floor(at + 0.5);
        columns_[i] = nearest >= 1 && nearest < texels && std::abs(at - nearest) < margin
                          ? kUnsure
                          : std::clamp(Floor(at), 0, texels - 1) * scale;
    }
}

/// Along a row of pixels the other coordinate does not change, and both triangles find it alike on
/// an upright edge: by these steps, which need no margin. Four rows at a time, each by the steps of
/// one.
void QuadTexels::FindRows(const Texture& texture, const QuadCorners& corners, const PixelBox& box) {
    const auto [low, high] =
        std::minmax(corners.first, corners.yEnd,
                    [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    const Vec2 size(texture.width(), texture.height());
    const float height = high.position.y - low.position.y;
    const float from = upright_ ? low.uv.y : low.uv.x;
    const float by = upright_ ? high.uv.y - low.uv.y : high.uv.x - low.uv.x;
    rows_.resize((box.end - box.begin + kLanes - 1) / kLanes * kLanes);
    for (std::size_t i = 0; i < rows_.size(); i += kLanes) {
        const Lanes y = Lanes{0, 1, 2, 3} + static_cast<float>(box.begin + static_cast<int>(i));
        const Lanes t = (y + 0.5f - low.position.y) / height;
        const Lanes uv = from + by * t;
        const IntLanes rows = upright_ ? NearestTexel(RowAt(uv, size.y), size.y) * texture.width()
                                       : NearestTexel(ColumnAt(uv, size.x), size.x);
        std::memcpy(&rows_[i], &rows, sizeof(rows));
    }
}

}  // namespace vorl
