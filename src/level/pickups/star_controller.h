#pragma once

#include "level/pickups/dot_controller.h"

namespace vorl {

/// One of a stage's three stars. It glints now and then; the hero does the counting.
class StarController : public DotController {
public:
    /// Frame 0 is the star at rest.
    FrameAnimation sparkle{20};
    /// Seconds between glints.
    float animationDelay = 3;

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void AplyReward() override {}

private:
    Countdown rest_;
};

Template StarTemplate();

}  // namespace vorl
