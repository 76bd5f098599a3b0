#pragma once

#include "level/hazards/hazard.h"

namespace vorl {

class AudioClip;

/// Flies to and fro along a lane, and rests a moment at each end.
class BatController : public Hazard {
public:
    FrameAnimation animation{10};
    const AudioClip* stopAudio = nullptr;
    float moveSpeed = 0.56f;
    /// Seconds of rest after a turn.
    float cooldown = 0.5f;
    /// Set it before the reset.
    Vec2 moveDirection{1, 0};

    /// Turns round one tile before the obstacle.
    bool StoppedByTransform(const SceneObject& obstacle);

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;
    void OnContactEnter(Collider& other) override;

private:
    void FaceFlight();

    Countdown moveDelay_;
};

Template BatTemplate();

}  // namespace vorl
