#pragma once

#include "level/hazards/hazard.h"

namespace vorl {

/// Jaws that chomp out of the side of the wind run. Destroyed, they leave a brick in the gap.
class TeethController : public Hazard {
public:
    FrameAnimation animation{20};
    Template wallTemplate;
    /// Its x is the side on which the wall stands. Set it before the reset.
    Vec2 direction{1, 0};

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    void AddWall() const;
};

Template TeethTemplate();

}  // namespace vorl
