#pragma once

#include <vector>

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

class AudioClip;

/// A pivot that swings its group of tiles a quarter turn on each of the run's rotor ticks, and with
/// them the hero and the revive marker when they rest on the group.
class RotorController : public GameSuperObject {
public:
    const AudioClip* rotationAudio = nullptr;
    Handle<SceneObject> iconTransform;
    /// Seconds for a quarter turn.
    float rotationTime = 0.12f;

    /// +1 is clockwise, -1 anticlockwise.
    int direction() const { return direction_; }
    void UpdateWithDirection(int direction);
    /// After the reset. A tile is a member for as long as its `rc` is this rotor.
    void AddTile(SceneObject& tile);

    void DoRotation();
    void UpdateColor(Color color);

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    virtual Color SpritesColor() const;

private:
    void ForgetLostMembers();
    void Swing(SceneObject& carried, float degrees) const;
    void HurtHeroWithSpikes() const;
    void FinishTurn();

    std::vector<Handle<GameSuperObject>> children_;
    RepeatingTimer colorTimer_{kTintPeriod};
    float rotationTimestamp_ = 0;
    bool rotationInProgress_ = false;
    int direction_ = 1;
};

Template RotorTemplate();

}  // namespace vorl
