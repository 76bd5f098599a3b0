#pragma once

#include "level/pickups/dot_controller.h"

namespace vorl {

/// A way out: of a stage, of a zone, or into a bonus zone. Its tag tells the hero which.
class ExitController : public DotController {
public:
    FrameAnimation animation{10};

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void AplyReward() override {}
};

Template ExitTemplate();
Template ZoneExitTemplate();
Template BonusDoorTemplate();

}  // namespace vorl
