#pragma once

#include <cstdint>

#include "level/hazards/hazard.h"

namespace vorl {

class AudioClip;

enum class MonkeyState : std::uint8_t { Undefined, Enter, Exit, Idle, Attack };

/// Climbs down into the top of the view, drops one rock and climbs out. It keeps its column and
/// follows the camera's height.
class MonkeyController : public Hazard {
public:
    Frames spritesIdle;
    Frames spritesAttack;
    Template rockTemplate;
    const AudioClip* moveInAudio = nullptr;
    const AudioClip* moveOutAudio = nullptr;
    const AudioClip* attackAudio = nullptr;
    /// How far above the camera's centre it waits, and hangs.
    float initOffsetY = 1.6f;
    float attackOffsetY = 0.75f;
    /// Seconds before it comes down. Set it before the reset.
    float enterDelay = 0;

    MonkeyState state() const { return state_; }
    /// Sends it away without a throw.
    void CancelAttack();

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void Throw();
    void Leave();
    void Bob();
    void FollowCamera();

    FrameAnimation animation_{10};
    MonkeyState state_ = MonkeyState::Undefined;
    /// Until the throw while it hangs, until it leaves after that.
    Countdown stateTimer_;
    float offsetY_ = 0;
    float bobTime_ = 0;
    float bobDirection_ = -1;
};

/// An unseen tile of a stage that calls monkeys, once.
class TriggerMonkey : public GameSuperObject {
public:
    int monkeysCount = 0;

protected:
    void OnContactEnter(Collider& other) override;
};

Template MonkeyTemplate();
Template TriggerMonkeyTemplate();

}  // namespace vorl
