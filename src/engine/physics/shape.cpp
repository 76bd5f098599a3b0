/*
 * Tests boxes, circles and outlines in world space against points, rays and one another. Plain
 * boxes and circles go to Box2D for overlaps and rays. An outline is broken into its edges, each a
 * box without thickness, and the same tests run on those. Edges have no outline themselves, so the
 * calls between Overlaps and OutlineOverlaps come to an end.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace vorl {
namespace {

/// The library's form of a shape, centred on the origin.
class LibraryShape {
public:
    explicit LibraryShape(const Shape& shape) : round_(shape.round) {
        circle_.m_radius = shape.halfSize.x;
        box_.SetAsBox(shape.halfSize.x, shape.halfSize.y);
        box_.m_radius = 0;  // With the default skin, neighbouring tiles would touch.
    }

    const b2Shape* get() const { return round_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

private:
    b2CircleShape circle_;
    b2PolygonShape box_;
    bool round_;
};

/// Work is done relative to `origin`, where floats are fine however high the hero has climbed.
b2Transform TransformOf(const Shape& shape, Vec2 origin) {
    const Vec2 axis = Rotate({1, 0}, shape.angle);
    b2Transform transform;
    transform.p.Set(shape.center.x - origin.x, shape.center.y - origin.y);
    transform.q.c = axis.x;
    transform.q.s = axis.y;
    return transform;
}

/// Each line of an outline, as a box without thickness.
std::vector<Shape> EdgesOf(const Outline& outline) {
    std::vector<Shape> edges;
    for (const auto& path : outline.paths) {
        // A closed path begins with the line from its first point back to its last, an open one
        // with its second point: three points give three lines or two.
        for (std::size_t i = outline.closed ? 0 : 1; i < path.size(); ++i) {
            const Vec2 line = path[(i + path.size() - 1) % path.size()] - path[i];
            edges.push_back({path[i] + line / 2.0f,
                             {glm::length(line) / 2, 0},
                             glm::degrees(std::atan2(line.y, line.x))});
        }
    }
    return edges;
}

// Counts the edges crossed on the way right from the point; an odd number means inside. An edge
// from (2, -1) to (2, 1) relative to the point crosses at x = 2 and flips the answer. A level edge
// is skipped by the first test, so the division is never by zero.
bool Surrounds(const std::vector<Vec2>& path, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 a = path[i] - point;
        const Vec2 b = path[(i + 1) % path.size()] - point;
        if ((a.y > 0) != (b.y > 0) && a.x - a.y * (b.x - a.x) / (b.y - a.y) > 0) inside = !inside;
    }
    return inside;
}

/// Either an edge touches the other shape, or the other lies wholly inside.
bool OutlineOverlaps(const Shape& outlined, const Shape& other) {
    // Once no edge touches, each part lies wholly inside or wholly outside, so its centre speaks
    // for all of it.
    const auto held = [&](const Shape& part) { return outlined.Contains(part.center); };
    return std::ranges::any_of(EdgesOf(*outlined.outline),
                               [&](const Shape& edge) { return other.Overlaps(edge); }) ||
           (other.outline ? std::ranges::any_of(EdgesOf(*other.outline), held) : held(other));
}

}  // namespace

Shape Shape::Of(Outline lines, const Pose& pose) {
    // Starting at the pose's position gives an outline without points a box of no size there.
    Vec2 low = pose.position;
    Vec2 high = low;
    for (auto& path : lines.paths) {
        for (Vec2& point : path) {
            point = pose.ToOuter(point);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return {.center = (low + high) / 2.0f,
            .halfSize = (high - low) / 2.0f,
            .outline = std::move(lines)};
}

Rect Shape::Bounds() const {
    // Two neighbouring corners are enough, as the other two mirror them. Half sizes of (2, 1)
    // turned by 90 degrees reach (1, 2).
    const Vec2 reach = round ? halfSize
                             : glm::max(glm::abs(Rotate(halfSize, angle)),
                                        glm::abs(Rotate({halfSize.x, -halfSize.y}, angle)));
    return Rect::FromCorners(center - reach, center + reach);
}

bool Shape::Contains(Vec2 point) const {
    if (outline) {
        return outline->closed && std::ranges::any_of(outline->paths, [&](const auto& path) {
                   return Surrounds(path, point);
               });
    }
    if (round) return glm::length(point - center) <= halfSize.x;
    // Turns the point back into the box's own axes, where the four sides become two comparisons.
    const Vec2 inner = glm::abs(Rotate(point - center, -angle));
    return inner.x <= halfSize.x && inner.y <= halfSize.y;
}

bool Shape::Overlaps(const Shape& other) const {
    if (outline) return OutlineOverlaps(*this, other);
    if (other.outline) return OutlineOverlaps(other, *this);
    return b2TestOverlap(LibraryShape(*this).get(), 0, LibraryShape(other).get(), 0,
                         TransformOf(*this, center), TransformOf(other, center));
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction, float length) const {
    // Box2D reports no hit for a ray that starts inside a shape, so that case is answered first.
    if (Contains(origin)) return 0.0f;
    if (outline) {
        std::optional<float> nearest;
        for (const Shape& edge : EdgesOf(*outline)) {
            // Each hit shortens the ray for the edges that follow, so a later hit can only be as
            // near or nearer.
            if (const auto hit = edge.Raycast(origin, direction, nearest.value_or(length)))
                nearest = hit;
        }
        return nearest;
    }
    // The ray runs from the origin to one unit along the direction, so the fraction Box2D returns
    // is the distance itself: 3.5 means 3.5 units.
    const b2RayCastInput ray{{0, 0}, {direction.x, direction.y}, length};
    b2RayCastOutput hit{};
    if (!LibraryShape(*this).get()->RayCast(&hit, ray, TransformOf(*this, origin), 0)) {
        return std::nullopt;
    }
    return hit.fraction;
}

}  // namespace vorl
