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

}  // namespace

Rect Shape::Bounds() const {
    const Vec2 reach = round ? halfSize
                             : glm::max(glm::abs(Rotate(halfSize, angle)),
                                        glm::abs(Rotate({halfSize.x, -halfSize.y}, angle)));
    return Rect::FromCorners(center - reach, center + reach);
}

bool Shape::Contains(Vec2 point) const {
    if (round) return glm::length(point - center) <= halfSize.x;
    const Vec2 inner = glm::abs(Rotate(point - center, -angle));
    return inner.x <= halfSize.x && inner.y <= halfSize.y;
}

bool Shape::Overlaps(const Shape& other) const {
    return b2TestOverlap(LibraryShape(*this).get(), 0, LibraryShape(other).get(), 0,
                         TransformOf(*this, center), TransformOf(other, center));
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction, float length) const {
    if (Contains(origin)) return 0.0f;
    const b2RayCastInput ray{{0, 0}, {direction.x, direction.y}, length};
    b2RayCastOutput hit{};
    if (!LibraryShape(*this).get()->RayCast(&hit, ray, TransformOf(*this, origin), 0)) {
        return std::nullopt;
    }
    return hit.fraction;
}

}  // namespace vorl
