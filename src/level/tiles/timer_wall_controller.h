#pragma once

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

class AudioClip;

/// Passable until the hero has passed it, then solid for a while, and for as long as the hero rests
/// on it.
class TimerWallController : public GameSuperObject {
public:
    float activeTime = 2;
    /// The solid look.
    const Sprite* spriteIdle = nullptr;
    /// The passable look.
    FrameAnimation animation{12.5f};
    const AudioClip* openAudio = nullptr;
    const AudioClip* closeAudio = nullptr;

    bool Activated() const { return activeTimer_.running(); }
    void ActivateWall();

protected:
    void OnAwake() override;
    void OnReset() override;
    void OnUpdate() override;

    virtual void UpdateColor();

private:
    void BecomePassable();

    Handle<SpriteRenderer> sr_;
    Countdown activeTimer_;
    RepeatingTimer colorTimer_{kTintPeriod};
};

Template TimerWallTemplate();

}  // namespace vorl
