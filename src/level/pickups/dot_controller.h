#pragma once

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// A dot, and the base of everything else that the hero uses by touching it. It wears the run's dot
/// colour and flies to the hero under the magnet.
class DotController : public GameSuperObject {
public:
    Template destroyEffectTemplate;

    void AplyRewardAndRemove();

protected:
    void OnAwake() override;
    void OnReset() override;
    void OnUpdate() override;
    /// The magnet's pull; what must stay on its tile overrides this with nothing.
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    virtual void UpdateColor();
    virtual void AplyReward();

    SpriteRenderer& sr() const { return *sr_; }

    /// Added to the run's score multiplier.
    int additionalScoreValue_ = 0;
    int coinsValue_ = 0;

private:
    Handle<SpriteRenderer> sr_;
    RepeatingTimer colorTimer_{kTintPeriod};
    /// Once caught, a pickup follows the hero even after the magnet has ended.
    bool caught_ = false;
};

Template DotTemplate();

}  // namespace vorl
