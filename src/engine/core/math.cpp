/*
 * Turns vectors, combines rectangles and nests one placement in another. Angles pass through
 * NormalizeAngle before Rotate compares them with the quarter turns, so those turns swap and
 * negate coordinates without rounding. A Pose's ToInner takes the steps of ToOuter back in reverse
 * order, with Unscale last.
 */
#include "engine/core/math.h"

namespace vorl {
namespace {

constexpr float kQuarterTurnTolerance = 1e-3f;

/// An axis scaled to nothing cannot be undone, so it is left as it is.
Vec2 Unscale(Vec2 v, Vec2 scale) {
    return {scale.x == 0 ? v.x : v.x / scale.x, scale.y == 0 ? v.y : v.y / scale.y};
}

}  // namespace

float NormalizeAngle(float degrees) {
    if (degrees == 0) return 0;
    const float quarter = std::round(degrees / 90) * 90;
    if (std::abs(degrees - quarter) < kQuarterTurnTolerance) degrees = quarter;
    // Rounding down brings negative angles into range as well: -90 becomes -90 + 360 = 270.
    return degrees - 360 * std::floor(degrees / 360);
}

float SignedAngle(float degrees) {
    const float angle = NormalizeAngle(degrees);
    return angle > 180 ? angle - 360 : angle;
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float angle = NormalizeAngle(degrees);
    if (angle == 0) return v;
    if (angle == 90) return {-v.y, v.x};
    if (angle == 180) return -v;
    if (angle == 270) return {v.y, -v.x};
    const float sine = std::sin(glm::radians(angle));
    const float cosine = std::cos(glm::radians(angle));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Rect Rect::FromCorners(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min(), other.min());
    // The upper corner is held at or above `low`; otherwise FromCorners would turn the gap between
    // separate rectangles into an area. Spans 0 to 2 and 5 to 6 give 5 to 5, a width of 0.
    return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
}

Vec2 Pose::ToInner(Vec2 point) const {
    return Unscale(Rotate(point - position, -angle), scale);
}

Pose Pose::ToOuter(const Pose& inner) const {
    // Mirroring reverses the sense of rotation, so an inner turn of 30 counts as -30 outside.
    const float turn = mirrored() ? -inner.angle : inner.angle;
    return {ToOuter(inner.position), NormalizeAngle(angle + turn), scale * inner.scale};
}

Pose Pose::ToInner(const Pose& outer) const {
    const float turn = outer.angle - angle;
    return {ToInner(outer.position), NormalizeAngle(mirrored() ? -turn : turn),
            Unscale(outer.scale, scale)};
}

}  // namespace vorl
