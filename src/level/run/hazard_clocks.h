#pragma once

#include "engine/core/timer.h"
#include "level/run/run_part.h"

namespace vorl {

/// The three clocks that keep all cannons, all wall fish and all rotating blocks in step.
class HazardClocks : public RunPart {
public:
    static constexpr float kShotCicleCannons = 1.1f;
    static constexpr float kShotCicleFishes = 2.1f;
    static constexpr float kRotorCicle = 2.1f;

    using RunPart::RunPart;

    void Update();
    /// Gives the player one quiet cycle of cannons and fish.
    void DelayShots();
    void PlayShotFishesOut() const;

private:
    RepeatingTimer cannons_{kShotCicleCannons};
    RepeatingTimer fishes_{kShotCicleFishes};
    RepeatingTimer rotors_{kRotorCicle, kRotorCicle - kShotCicleCannons / 2};
};

}  // namespace vorl
