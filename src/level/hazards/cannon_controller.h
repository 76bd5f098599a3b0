#pragma once

#include "level/hazards/hazard.h"

namespace vorl {

/// A wall tile that fires a bullet on each of the run's cannon ticks.
class CannonController : public Hazard {
public:
    /// At rest, firing.
    Frames sprites;
    Template bulletTemplate;
    Template shotEffectTemplate;
    /// How long the firing frame shows.
    float shotTime = 0.2f;
    /// Set it before the reset.
    Vec2 direction{1, 0};

    void DoShot();
    void OnRotated(int turn) override;

protected:
    void OnReset() override;
    void OnUpdate() override;

private:
    void Rest();

    Countdown shotTimer_;
    RepeatingTimer colorTimer_{kTintPeriod};
};

Template CannonTemplate();

}  // namespace vorl
