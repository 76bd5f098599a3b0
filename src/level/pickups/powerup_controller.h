#pragma once

#include "data/records/powerup.h"
#include "level/pickups/coin_controller.h"

namespace vorl {

/// Starts a power-up when it is touched. However it leaves the level, the wait for the next one
/// starts again.
class PowerupController : public CoinController {
public:
    Powerup powerup = Powerup::Undefined;
    /// The sparkle that it gives off while it waits.
    Template effectTemplate;

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void OnRemove(bool addEffect) override;
    void UpdateColor() override;
    void AplyReward() override;

private:
    RepeatingTimer addEffectTimer_{0.85f};
};

/// Throws for a power-up that has no pickup, such as the shield.
Template PowerupTemplate(Powerup powerup);

}  // namespace vorl
