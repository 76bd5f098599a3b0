#pragma once

#include "level/hazards/hazard.h"

namespace vorl {

/// A wall tile that puffs up on each of the run's fish ticks, and stings the eight tiles around it.
class FishController : public Hazard {
public:
    Frames sprites;
    /// At least four frames; the spikes are out from the third.
    Frames spritesAttack;
    Handle<SceneObject> spikes;
    /// Seconds from the tick until it withdraws.
    float activeTime = 0.8f;

    void DoShot();

protected:
    void OnReset() override;
    void OnUpdate() override;

private:
    void BecomeIdle();
    void DeactivateFish();
    void UpdateSprite();

    FrameAnimation animation_{20};
    Countdown activeTimer_;
    RepeatingTimer colorTimer_{kTintPeriod};
    /// Striking or withdrawing.
    bool puffed_ = false;
};

Template FishTemplate();

}  // namespace vorl
