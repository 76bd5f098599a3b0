#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace vorl {

struct RayHit {
    Handle<Collider> collider;
    Vec2 point{0};
    float distance = 0;

    SceneObject& object() const { return collider->object(); }
};

/// Rays and trigger contacts over the live colliders. A move or a removal is seen at once.
class Physics {
public:
    static Physics& current();

    Physics();
    ~Physics();

    /// The nearest hit along a unit direction; of equally near colliders, the one whose centre lies
    /// nearest to the ray. A ray that starts inside or on a collider hits it at distance 0.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                                         LayerMask mask = kAllLayers);
    /// Every hit, the nearest first.
    static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length,
                                          LayerMask mask = kAllLayers);

    /// Tells the components of both objects about each overlap that has ended, then about each that
    /// has begun, the nearest first. A collider that stops being live leaves its pairs with no
    /// exit.
    void FindContacts();

private:
    friend class Collider;
    struct Index;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(const Collider& collider);
    void CatchUp();
    static void Tell(Collider& listener, Collider& other, void (Component::*hook)(Collider&));

    std::unique_ptr<Index> index_;
};

}  // namespace vorl
