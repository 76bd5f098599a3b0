#pragma once

#include "level/hazards/hazard.h"

namespace vorl {

/// Flies straight until it meets a wall, a shield or Freeze.
class BulletController : public Hazard {
public:
    FrameAnimation animation{20};
    /// The burst at a wall.
    Template collisionEffectTemplate;
    float moveSpeed = 2.22f;
    /// Set it before the reset.
    Vec2 moveDirection{1, 0};

    /// Bursts one tile before the obstacle.
    bool StoppedByTransform(const SceneObject& obstacle);

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    /// A newly made bullet waits one step at the muzzle.
    bool skipUpdate_ = true;
    bool removeByWall_ = false;
};

Template BulletTemplate();

}  // namespace vorl
