#pragma once

#include "engine/physics/collider.h"
#include "level/pickups/dot_controller.h"

namespace vorl {

/// A diagonal spring that turns the dashing hero by a quarter.
class TramplinController : public DotController {
public:
    /// At rest, bent, springing back.
    Frames sprites;
    Handle<BoxCollider> bCollider;
    /// Both components are 1 or -1: the two ways in which the hero can leave.
    Vec2 direction{1, 1};

    /// Springs, and lets go of the hero for long enough that it gets away.
    void ActivateTramplin();
    void OnRotated(int turn) override;

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void AplyReward() override {}

private:
    /// Not 0 while it springs.
    int frameIndex_ = 0;
    float frameTimeLeft_ = 0;
    Countdown deactivation_;
};

Template TramplinTemplate();

}  // namespace vorl
