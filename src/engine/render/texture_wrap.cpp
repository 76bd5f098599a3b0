#include "engine/render/texture_wrap.h"

#include <stdexcept>

namespace vorl {
namespace {

constexpr float kMostRepeats = 4096;

using Polygon = std::vector<Vertex>;

/// The part where a measure that changes evenly over the polygon is not negative.
template <class Measure>
Polygon Cut(const Polygon& polygon, Measure measure) {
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

void AddFan(const Polygon& polygon, std::vector<Vertex>& triangles) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

/// Positive when the point lies to the left of the way from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

/// Adds the triangles of the part that lies on the copy of the texture at `cell`.
void AddCell(Polygon polygon, Vec2 cell, Texture::Wrap wrap, std::vector<Vertex>& triangles) {
    for (const int axis : {0, 1}) {
        polygon = Cut(polygon, [&](const Vertex& v) { return v.uv[axis] - cell[axis]; });
        polygon = Cut(polygon, [&](const Vertex& v) { return cell[axis] + 1 - v.uv[axis]; });
    }
    for (Vertex& vertex : polygon) {
        vertex.uv =
            wrap == Texture::Wrap::Repeat ? vertex.uv - cell : glm::clamp(vertex.uv, 0.0f, 1.0f);
    }
    AddFan(polygon, triangles);
}

}  // namespace

std::vector<Vertex> WrapTexture(std::span<const Vertex> triangles, Texture::Wrap wrap) {
    std::vector<Vertex> wrapped;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Polygon corners{triangles[i], triangles[i + 1], triangles[i + 2]};
        const Vec2 low = glm::min(corners[0].uv, glm::min(corners[1].uv, corners[2].uv));
        const Vec2 high = glm::max(corners[0].uv, glm::max(corners[1].uv, corners[2].uv));
        const Vec2 first = glm::floor(low);
        const Vec2 cells = glm::max(glm::ceil(high) - first, 1.0f);
        if (!(cells.x * cells.y <= kMostRepeats)) {
            throw std::invalid_argument("a texture repeats too often over one triangle");
        }
        for (int y = 0; y < static_cast<int>(cells.y); ++y) {
            for (int x = 0; x < static_cast<int>(cells.x); ++x) {
                AddCell(corners, first + Vec2(x, y), wrap, wrapped);
            }
        }
    }
    return wrapped;
}

std::vector<Vertex> CutOut(std::span<const Vertex> triangles, std::span<const Vec2> outline) {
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
            AddFan(Cut(rest, [&](const Vertex& v) { return -within(v); }), left);
            rest = Cut(rest, within);
        }
    }
    return left;
}

}  // namespace vorl
