#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorl {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// Lines through points. A closed path also holds what it surrounds.
struct Outline {
    std::vector<std::vector<Vec2>> paths;
    bool closed = true;
};

/// A trigger shape on its object's layer. It follows the object's world pose; nothing is ever
/// pushed.
class Collider : public Component {
public:
    /// Contacts are looked for around sensors only: of two colliders at least one must be a sensor.
    /// Set it in the template.
    bool sensor = false;
    /// Two colliders pair only when each one's mask holds the other's layer.
    LayerMask contactMask = kAllLayers;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

protected:
    Collider(Vec2 halfSize, bool round) : halfSize_(halfSize), round_(round) {}

    Vec2 extent() const { return halfSize_; }
    void setExtent(Vec2 halfSize);

    /// Lines through points, which take the place of the box; null for a box or a circle.
    virtual const Outline* outline() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Physics;

    Vec2 halfSize_;
    Vec2 offset_{0};
    bool round_;
    int proxy_ = -1;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 halfSize) : Collider(halfSize, false) {}
    explicit BoxCollider(float halfSize = 0.5f) : BoxCollider(Vec2(halfSize)) {}

    Vec2 halfSize() const { return extent(); }
    void setHalfSize(Vec2 halfSize) { setExtent(halfSize); }
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Collider(Vec2(radius), true) {}

    float radius() const { return extent().x; }
    void setRadius(float radius) { setExtent(Vec2(radius)); }
};

/// Polygons, chains of edges, or the triangles of a mesh.
class OutlineCollider : public Collider {
public:
    explicit OutlineCollider(Outline lines = {})
        : Collider(Vec2(0), false), outline_(std::move(lines)) {}

    const Outline* outline() const override { return &outline_; }
    void setOutline(Outline lines) {
        outline_ = std::move(lines);
        OnMoved();
    }

private:
    Outline outline_;
};

}  // namespace vorl
