#pragma once

#include <vector>

#include "level/pickups/ice_controller.h"

namespace vorl {

/// An open tile that becomes a wall once the hero has gone through it.
class CloseBrickController : public IceController {
public:
    std::vector<Template> wallTemplates;
    Template createBrickEffectTemplate;
    /// The style of the wall to come; one that does not exist means the last.
    int wallIndex = 0;

protected:
    void OnRemove(bool addEffect) override;
    void AplyReward() override {}
};

Template CloseBrickTemplate();

}  // namespace vorl
