/*
 * Keeps a collider in the physics index while it is enabled, and marks it there when its shape or
 * pose changes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace vorl {

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    OnMoved();
}

void Collider::setExtent(Vec2 halfSize) {
    halfSize_ = halfSize;
    OnMoved();
}

void Collider::OnEnable() {
    Physics::current().Add(*this);
}
void Collider::OnDisable() {
    Physics::current().Remove(*this);
}

void Collider::OnMoved() {
    // Outside the index there is nothing to mark: Add measures the shape afresh.
    if (proxy_ >= 0) Physics::current().MarkMoved(*this);
}

}  // namespace vorl
