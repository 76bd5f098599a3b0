/*
 * Keeps the shapes of the live colliders in a bounding-box tree and answers rays and overlaps from
 * it. Moves are only noted when they happen; CatchUp measures the moved colliders again before the
 * next ray or contact search. The tree yields candidates by box, and the exact shapes then decide.
 * FindContacts compares this round's overlaps with the last round's and tells both sides what has
 * ended or begun.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cstdint>

#include <box2d/b2_dynamic_tree.h>

#include "engine/core/per_game.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

/// Hits that differ by less than this are equally near.
constexpr float kSameDistance = 1e-4f;

/// A live collider as the index knows it. The serial tells one stay in the index from the next.
struct Entry {
    Collider* collider = nullptr;
    Shape shape;
    std::uint64_t serial = 0;
    bool moved = false;
};

// The tree hands out proxy numbers again after a removal, so the serials are needed to tell
// whether a pair still means the same two colliders.
struct Pair {
    int sensor;
    int other;
    std::uint64_t sensorSerial;
    std::uint64_t otherSerial;

    bool operator==(const Pair&) const = default;
};

b2AABB BoxOf(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.max().x, rect.max().y}};
}

// Asks one way only; a pair needs the answer both ways.
bool Accepts(const Collider& collider, const Collider& other) {
    return (collider.contactMask & LayerBit(other.object().layer)) != 0;
}

}  // namespace

struct Physics::Index {
    static Shape ShapeOf(const Collider& collider) {
        const Pose& pose = collider.object().worldPose();
        if (const Outline* outline = collider.outline()) {
            // The points themselves are taken into the world, scale and turn included, so the
            // shape's own angle stays 0.
            return Shape::Of(*outline, pose.ToOuter(Pose{.position = collider.offset_}));
        }
        const Vec2 scale = glm::abs(pose.scale);
        // A circle stays round under an uneven scale by taking the larger factor: a radius of 0.5
        // scaled by (2, -3) becomes 1.5.
        return {pose.ToOuter(collider.offset_),
                collider.halfSize_ * (collider.round_ ? Vec2(std::max(scale.x, scale.y)) : scale),
                pose.angle, collider.round_};
    }

    /// The entries that may touch the area. The result lasts until the next query.
    const std::vector<int>& Query(const Rect& area) {
        found.clear();
        // The tree stores boxes with a margin, so some of what it finds may not touch the area at
        // all.
        tree.Query(this, BoxOf(area));
        return found;
    }
    bool QueryCallback(int proxy) {
        found.push_back(proxy);
        return true;
    }

    bool Holds(const Pair& pair) const {
        return entries[pair.sensor].serial == pair.sensorSerial &&
               entries[pair.other].serial == pair.otherSerial;
    }

    void AppendOverlaps(int sensorProxy, std::vector<Pair>& result) {
        const Entry& sensor = entries[sensorProxy];
        const Rect bounds = sensor.shape.Bounds();
        const auto first = std::ssize(result);
        for (const int proxy : Query(bounds)) {
            const Entry& other = entries[proxy];
            // Of two sensors, the older one finds the pair.
            if (other.collider->sensor && other.serial <= sensor.serial) continue;
            // Colliders of one object never pair with each other.
            if (&other.collider->object() == &sensor.collider->object()) continue;
            if (Accepts(*sensor.collider, *other.collider) &&
                Accepts(*other.collider, *sensor.collider) &&
                bounds.Overlaps(other.shape.Bounds()) && sensor.shape.Overlaps(other.shape)) {
                result.push_back({sensorProxy, proxy, sensor.serial, other.serial});
            }
        }
        // Sorts only what this sensor added. The serial settles equal distances, so the order does
        // not hang on the layout of the tree.
        std::ranges::sort(result.begin() + first, result.end(), {}, [&](const Pair& pair) {
            return std::pair(SqrLength(entries[pair.other].shape.center - sensor.shape.center),
                             pair.otherSerial);
        });
    }

    b2DynamicTree tree;
    /// By the tree's proxy number.
    std::vector<Entry> entries;
    std::vector<int> sensors;
    // Proxies noted since the last CatchUp. One may be listed twice, or have left the index
    // meanwhile.
    std::vector<int> moved;
    std::vector<int> found;
    std::vector<Pair> pairs;
    std::uint64_t lastSerial = 0;
};

Physics& Physics::current() {
    return PerGame<Physics>();
}

Physics::Physics() : index_(std::make_unique<Index>()) {}
Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    const Shape shape = Index::ShapeOf(collider);
    const int proxy = index_->tree.CreateProxy(BoxOf(shape.Bounds()), nullptr);
    if (proxy >= std::ssize(index_->entries)) index_->entries.resize(proxy + 1);
    // Serials start at 1, so an emptied entry, whose serial is 0, matches no pair.
    index_->entries[proxy] = {&collider, shape, ++index_->lastSerial};
    if (collider.sensor) index_->sensors.push_back(proxy);
    collider.proxy_ = proxy;
}

void Physics::Remove(Collider& collider) {
    const int proxy = std::exchange(collider.proxy_, -1);
    index_->tree.DestroyProxy(proxy);
    // Also clears the moved flag, so that CatchUp passes over a proxy that is still listed, and
    // drops the serial, so that Holds fails for its pairs.
    index_->entries[proxy] = {};
    std::erase(index_->sensors, proxy);
}

void Physics::MarkMoved(const Collider& collider) {
    if (!std::exchange(index_->entries[collider.proxy_].moved, true)) {
        index_->moved.push_back(collider.proxy_);
    }
}

void Physics::CatchUp() {
    for (const int proxy : index_->moved) {
        Entry& entry = index_->entries[proxy];
        // The flag is down if the proxy was removed, or was already handled earlier in the list.
        // Without this check a removed entry's null collider would be read.
        if (!std::exchange(entry.moved, false)) continue;
        entry.shape = Index::ShapeOf(*entry.collider);
        index_->tree.MoveProxy(proxy, BoxOf(entry.shape.Bounds()), {0, 0});
    }
    index_->moved.clear();
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const auto hits = RaycastAll(origin, direction, length, mask);
    if (hits.empty()) return std::nullopt;

    const Index& index = *current().index_;
    // The hits are sorted, so those as near as the first form the head of the list.
    const auto equallyNear = std::ranges::find_if(
        hits, [&](const RayHit& hit) { return hit.distance > hits[0].distance + kSameDistance; });
    return *std::ranges::min_element(hits.begin(), equallyNear, {}, [&](const RayHit& hit) {
        const Vec2 toCenter = index.entries[hit.collider->proxy_].shape.center - origin;
        // For a unit direction the cross product is the distance from the ray's line: along (1,
        // 0), a centre at (3, -2) from the origin lies 2 away.
        return std::abs(direction.x * toCenter.y - direction.y * toCenter.x);
    });
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    current().CatchUp();
    Index& index = *current().index_;
    std::vector<RayHit> hits;
    // The box between the ray's two ends holds every point the ray can reach.
    for (const int proxy : index.Query(Rect::FromCorners(origin, origin + direction * length))) {
        const Entry& entry = index.entries[proxy];
        if ((mask & LayerBit(entry.collider->object().layer)) == 0) continue;
        if (const auto distance = entry.shape.Raycast(origin, direction, length)) {
            hits.push_back({entry.collider, origin + direction * *distance, *distance});
        }
    }
    std::ranges::sort(hits, {}, [&](const RayHit& hit) {
        return std::pair(hit.distance, index.entries[hit.collider->proxy_].serial);
    });
    return hits;
}

void Physics::FindContacts() {
    CatchUp();
    Index& index = *index_;
    std::vector<Pair> now;
    for (const int sensor : index.sensors) index.AppendOverlaps(sensor, now);
    // The new pairs are stored before any hook runs; the hooks are then told from the local
    // copies.
    const auto before = std::exchange(index.pairs, now);

    const auto announce = [&](const std::vector<Pair>& pairs, const std::vector<Pair>& except,
                              void (Component::*hook)(Collider&)) {
        for (const Pair& pair : pairs) {
            // A pair is passed over if either collider has left the index, or if it is in both
            // rounds. A collider that left and came back has a new serial, so it enters anew.
            if (!index.Holds(pair) || std::ranges::find(except, pair) != except.end()) continue;
            Collider& sensor = *index.entries[pair.sensor].collider;
            Collider& other = *index.entries[pair.other].collider;
            Tell(sensor, other, hook);
            // The first listener's hooks may have disabled or removed either collider.
            if (index.Holds(pair)) Tell(other, sensor, hook);
        }
    };
    announce(before, now, &Component::OnContactExit);
    announce(now, before, &Component::OnContactEnter);
}

void Physics::Tell(Collider& listener, Collider& other, void (Component::*hook)(Collider&)) {
    const auto& components = listener.object().components();
    // The size and both colliders are checked again on each turn, since a hook may change them.
    for (std::size_t i = 0; i < components.size() && listener.live() && other.live(); ++i) {
        Component& component = *components[i];
        if (component.live()) Guarded([&] { (component.*hook)(other); });
    }
}

}  // namespace vorl
