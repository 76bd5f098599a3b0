#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "level/hazards/hazard.h"
#include "level/tiles/wall_controller.h"

namespace vorl {

class AudioClip;

/// A wall that hurts the hero who dashes into it.
class SpikesController : public WallController {
protected:
    void OnUpdate() override {}
    Color SpritesColor() const override;
};

/// The tile in front of one face of a spike wall. Entering it brings out a pop-up spike, and the
/// zone is disarmed for as long as that spike lives.
class MSpikesTriggerController : public Component {
public:
    /// Where the spike of this face points.
    Vec2 direction{1, 0};
    Template spikesMTemplate;

    /// Does nothing before the lava has started, and under Freeze.
    void ActivateMSpikes();
    void EnableTrigger();
    void Reset() { EnableTrigger(); }
};

/// A wall with a pop-up spike behind each of its open faces.
class MSpikesController : public WallController {
public:
    /// Above, left, right, below.
    std::array<Handle<MSpikesTriggerController>, 4> spikeTriggers;

protected:
    void OnReset() override;
    Color SpritesColor() const override;
};

/// A pop-up spike: it warns, stabs, retracts and is gone.
class SpikesMController : public Hazard {
public:
    /// Retracted, half out, out.
    Frames sprites;
    Handle<BoxCollider> boxCollider;
    const AudioClip* openAudio = nullptr;
    const AudioClip* closeAudio = nullptr;
    float preAttackTime = 0.5f;
    float attackTime = 1;

    // Set these two before the reset.
    Vec2 direction{1, 0};
    Handle<MSpikesTriggerController> trigger;

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    enum class Phase { Warning, Opening, Out, Retracted };

    void Enter(Phase phase, float seconds, int frame);

    Phase phase_ = Phase::Warning;
    float phaseTimeLeft_ = 0;
};

Template SpikesTemplate();
Template MSpikesTemplate();
Template SpikesMTemplate();

}  // namespace vorl
