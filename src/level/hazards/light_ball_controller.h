#pragma once

#include <vector>

#include "level/hazards/hazard.h"

namespace vorl {

class AudioClip;

/// Sleeps until its trigger is taken, then follows the hero from landing to landing. A wall in its
/// way is its end.
class LightBallController : public Hazard {
public:
    Frames spritesIdle;
    Frames spritesActive;
    const AudioClip* startAudio = nullptr;
    const AudioClip* stopAudio = nullptr;
    /// The top speed.
    float moveSpeed = 1;

    void ActivateWithFirstCheckPoint(Vec2 position);
    /// A spot that already lies ahead on the route cuts the route short there.
    void AddNewCheckpoint(const SceneObject& hero);
    /// Sends a woken ball back to its tile, to follow the whole route again.
    void ResetPosition();
    void StoppedByTransform(const SceneObject& obstacle);
    void AddDestroyEffect() const { AddBurst(); }

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    void StartOver();
    void MoveToward(Vec2 target);

    std::vector<Vec2> checkpoints_;
    std::size_t checkpointIndex_ = 0;
    Vec2 initPosition_{0};
    bool active_ = false;
    float speed_ = 0;
    Countdown cooldown_;
    FrameAnimation animation_{10};
    RepeatingTimer colorTimer_{kTintPeriod};
};

/// The tile that wakes a light ball.
class LightBallTriggerController : public GameSuperObject {
public:
    Handle<SceneObject> lightBall;

protected:
    void OnRemove(bool addEffect) override;
};

Template LightBallTemplate();
Template LightBallTriggerTemplate();

}  // namespace vorl
