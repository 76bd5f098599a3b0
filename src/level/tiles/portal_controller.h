#pragma once

#include "level/pickups/coin_controller.h"

namespace vorl {

/// Sends the dashing hero to its twin. Without one it does nothing.
class PortalController : public CoinController {
public:
    /// Forgotten by both when either is removed.
    Handle<SceneObject> pairedPortal;

protected:
    void OnReset() override;
    void OnFixedUpdate() override {}
    void OnRemove(bool addEffect) override;
    void AplyReward() override {}
};

Template PortalTemplate();

}  // namespace vorl
