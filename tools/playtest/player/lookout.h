#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "mapcheck/grid.h"

namespace vorl {

/// Watches the arcade's hazards as a player does, and foresees where they will strike. It errs on
/// the safe side, but knows nothing of what has yet to appear.
class Lookout {
public:
    Lookout();

    /// Call it after every frame: it times what it sees.
    void Watch();
    /// Works the threats near the hero out anew.
    void Foresee();

    /// Whether a hero on that cell of the run would be hit, so many seconds from now.
    bool Strikes(Cell cell, float seconds) const;
    /// For how long the platform with that lower left corner will yet stand still.
    float RestLeft(Cell platform) const;

private:
    using Threat = std::function<bool(Vec2 hero, float seconds)>;

    struct Sighting {
        Handle<SceneObject> object;
        /// Changes when the thing begins something new: a bat's direction, a spike's place.
        Vec2 sign{0};
        double since = 0;
    };

    float AgeOf(const SceneObject& object) const;
    void AddThreatOf(const SceneObject& object);
    void AddBat(const SceneObject& object);
    void AddBullet(Vec2 from, Vec2 direction, float delay);
    void AddSnake(const SceneObject& object);
    /// A place that is deadly from one time until another.
    void AddSpot(Vec2 place, float halfSize, float from, float until);

    std::map<const SceneObject*, Sighting> sightings_;
    std::vector<Threat> threats_;
    double lastCannonShot_ = 0;
    double lastFishShot_ = 0;
    Subscription cannons_;
    Subscription fishes_;
};

}  // namespace vorl
