#pragma once

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// What the creatures and traps have in common: a sprite, a mind for Freeze, and a burst for an
/// end.
class Hazard : public GameSuperObject {
public:
    Template destroyEffectTemplate;

protected:
    void OnAwake() override;

    SpriteRenderer& sr() const { return *sr_; }

    /// As of the last `FollowFreeze`.
    bool frozen() const { return frozen_; }
    /// True when Freeze has come on or off since the last call.
    bool FollowFreeze();
    /// The freeze colour while frozen, else the hazard colour.
    Color HazardColor() const;

    /// Leaves the burst under `parent` at a world position: icy while frozen, else from the hazard
    /// colour to the zone's.
    void AddBurst(SceneObject& parent, Vec2 position) const;
    void AddBurst() const { AddBurst(*object().parent(), object().position()); }

    /// Points a sprite that is drawn facing right along an axis.
    void Face(Vec2 direction);

    /// Flies one step along an axis, or stays and returns the wall that the step would reach.
    SceneObject* FlyUnlessBlocked(Vec2 direction, float speed);

private:
    Handle<SpriteRenderer> sr_;
    bool frozen_ = false;
};

}  // namespace vorl
