/*
 * Splits triangles on the processor, so that effects the screen cannot draw become plain
 * triangles. Each triangle is handled as a convex polygon: `Cut` keeps the part on one side of a
 * line, and `AddFan` turns what remains back into triangles. Wrapping and tinting both go through
 * `ForEachCell`, which cuts along whole texture coordinates and hands each piece to a callback;
 * cutting out an outline calls `Cut` directly, edge by edge. The results are new lists, and the
 * input stays as it was.
 */
#include "engine/render/texture_wrap.h"

#include <stdexcept>

namespace vorl {
namespace {

constexpr float kMostRepeats = 4096;
/// Along each axis of a tinting texture. A finer one is read at this many places.
constexpr float kMostTintSteps = 64;

using Polygon = std::vector<Vertex>;

/// The part where a measure that changes evenly over the polygon is not negative.
template <class Measure>
Polygon Cut(const Polygon& polygon, Measure measure) {
    // Walks the edges in order, so the corners keep their winding. A corner at exactly zero is
    // kept, and its edges add no second point there because the product is then zero. Where an
    // edge goes from 3 to -1, `t` is 3 / 4, and the new corner lies three quarters of the way
    // along.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float from = measure(a);
        const float to = measure(b);
        if (from >= 0) kept.push_back(a);
        if (from * to >= 0) continue;
        const float t = from / (from - to);
        kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
                        Lerp(a.color, b.color, t)});
    }
    return kept;
}

// Works for convex polygons only. Five corners give three triangles, and fewer than three give
// none, which drops pieces that are a mere point or line.
void AddFan(const Polygon& polygon, std::vector<Vertex>& triangles) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

/// Positive when the point lies to the left of the way from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

/// Cuts a triangle where its texture coordinates are whole, and hands over each piece with the
/// lower left corner of its cell.
template <class Visit>
void ForEachCell(const Polygon& corners, Visit visit) {
    const Vec2 low = glm::min(corners[0].uv, glm::min(corners[1].uv, corners[2].uv));
    const Vec2 high = glm::max(corners[0].uv, glm::max(corners[1].uv, corners[2].uv));
    const Vec2 first = glm::floor(low);
    // At least one cell each way: coordinates that all equal 2 would otherwise span none, and the
    // triangle would vanish.
    const Vec2 cells = glm::max(glm::ceil(high) - first, 1.0f);
    // Written as a negation so that a count that is not a number is refused too, before it is cast
    // to an integer.
    if (!(cells.x * cells.y <= kMostRepeats)) {
        throw std::invalid_argument("a texture repeats too often over one triangle");
    }
    for (int y = 0; y < static_cast<int>(cells.y); ++y) {
        for (int x = 0; x < static_cast<int>(cells.x); ++x) {
            const Vec2 cell = first + Vec2(x, y);
            Polygon piece = corners;
            for (const int axis : {0, 1}) {
                piece = Cut(piece, [&](const Vertex& v) { return v.uv[axis] - cell[axis]; });
                piece = Cut(piece, [&](const Vertex& v) { return cell[axis] + 1 - v.uv[axis]; });
            }
            if (!piece.empty()) visit(std::move(piece), cell);
        }
    }
}

Color TexelAt(const Texture& texture, Vec2 uv) {
    const Vec2 size(texture.width(), texture.height());
    // Coordinates of exactly 1 would fall one past the last texel, so they are held to it. Rows
    // are counted from the other end: in a texture 4 high, a `y` of 1 reads row 0.
    const glm::ivec2 at = glm::clamp(uv * size, Vec2(0), size - 1.0f);
    const Pixel texel = texture.Straight(texture.pixel(at.x, texture.height() - 1 - at.y));
    const glm::vec4 color = glm::vec4(texel.r, texel.g, texel.b, texel.a) / 255.0f;
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

std::vector<Vertex> WrapTexture(std::span<const Vertex> triangles, Texture::Wrap wrap) {
    std::vector<Vertex> wrapped;
    const auto add = [&](Polygon piece, Vec2 cell) {
        for (Vertex& vertex : piece) {
            // The cell is subtracted instead of taking the fraction, so that in cell 2 the far
            // edge at 3 becomes 1 and not 0. Clamping is exact because the cuts leave no piece
            // with 0 or 1 strictly inside it.
            vertex.uv = wrap == Texture::Wrap::Repeat ? vertex.uv - cell
                                                      : glm::clamp(vertex.uv, 0.0f, 1.0f);
        }
        AddFan(piece, wrapped);
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        ForEachCell({triangles[i], triangles[i + 1], triangles[i + 2]}, add);
    }
    return wrapped;
}

std::vector<Vertex> TintByTexture(std::span<const Vertex, 3> triangle, std::span<const Vec2, 3> uv2,
                                  const Texture& texture) {
    // At most 64 by 64 cells come of this, just the 4096 that `ForEachCell` accepts; more steps
    // could make it throw.
    const Vec2 steps = glm::min(Vec2(texture.width(), texture.height()), kMostTintSteps);
    // While it is cut, a vertex's position is how far it lies towards the second and third corner.
    const auto corner = [&](std::size_t i, Vec2 towards) {
        return Vertex{towards, glm::clamp(uv2[i], 0.0f, 1.0f) * steps, triangle[i].color};
    };
    // Weighs the three corners: `towards` of (0.25, 0.5) takes a quarter of the first, a quarter
    // of the second and half of the third.
    const auto blend = [&](Vec2 Vertex::*field, Vec2 towards) {
        return triangle[0].*field * (1 - towards.x - towards.y) + triangle[1].*field * towards.x +
               triangle[2].*field * towards.y;
    };

    std::vector<Vertex> tinted;
    const auto add = [&](Polygon piece, Vec2 /*cell*/) {
        Vec2 sum(0);
        for (const Vertex& vertex : piece) sum += vertex.uv;
        // The middle of the piece is read since its corners may lie on borders between texels.
        // Dividing by `steps` brings it back to between 0 and 1.
        const Color texel = TexelAt(texture, sum / static_cast<float>(piece.size()) / steps);
        for (Vertex& vertex : piece) {
            vertex = {blend(&Vertex::position, vertex.position),
                      blend(&Vertex::uv, vertex.position), vertex.color * texel};
        }
        AddFan(piece, tinted);
    };
    ForEachCell({corner(0, {0, 0}), corner(1, {1, 0}), corner(2, {0, 1})}, add);
    return tinted;
}

std::vector<Vertex> CutOut(std::span<const Vertex> triangles, std::span<const Vec2> outline) {
    // The sign lets the outline run either way round. It needs three points or more, and if the
    // first three lie on one line nothing is cut.
    const float inward = glm::sign(Side(outline[0], outline[1], outline[2]));
    if (inward == 0) return {triangles.begin(), triangles.end()};

    std::vector<Vertex> left;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Polygon rest{triangles[i], triangles[i + 1], triangles[i + 2]};
        for (std::size_t edge = 0; edge < outline.size(); ++edge) {
            const auto within = [&](const Vertex& v) {
                return inward *
                       Side(outline[edge], outline[(edge + 1) % outline.size()], v.position);
            };
            // What lies beyond this edge is final, and only the rest meets the next edge, so no
            // part is added twice. What is still in `rest` after the last edge lies inside the
            // outline and is dropped.
            AddFan(Cut(rest, [&](const Vertex& v) { return -within(v); }), left);
            rest = Cut(rest, within);
        }
    }
    return left;
}

}  // namespace vorl
