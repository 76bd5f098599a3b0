#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "level/direction.h"
#include "level/hero/hero_skin.h"
#include "level/hero/hero_sounds.h"

namespace vorl {

class GameController;
class PlayerTrailController;
class RotorController;
class TimerWallController;
enum class TapticImpact;

/// The hero. A swipe dashes it in a straight line until something stops it; it then rests with its
/// feet on that thing. Each topic below has a source file of its own.
class PlayerController : public Component {
public:
    Handle<Collider> collider;
    /// Set by the game layer.
    Handle<SceneObject> lavaTransform;
    HeroSkin skin;
    HeroSounds sounds;
    Template jumpEffectTemplate;
    Template deathEffectTemplate;
    Template saveEffectTemplate;
    Template landingEffectTemplate;
    Template portalEterEffectTemplate;
    Template trailTemplate;
    Template shieldTemplate;

    /// What the hero rests on, when it is one of these.
    Handle<TimerWallController> onTimerWall;
    Handle<RotorController> onRotor;

    // State and looks (player_controller.cpp)

    /// Prepares the hero for a new run; with `Arrive` it fades in.
    void ResetState(PlayerState state);
    /// Shows the hero in the active mask.
    void UpdateSkin(PlayerState state);
    void UpdatePlayerState(PlayerState state) { skin.setState(state); }
    void SetIdle() { skin.setState(PlayerState::Idle); }
    void FadeTo(float opacity, float time) { skin.FadeTo(opacity, time); }
    void UpdateOpacity(float opacity) { skin.setOpacity(opacity); }
    void BlinkWithColor(Color color) { skin.Blink(color); }
    /// The sprite is hidden.
    bool disabled() const { return !skin.spriteRenderer->enabled(); }
    void setDisabled(bool disabled) { skin.spriteRenderer->setEnabled(!disabled); }
    void EnablePlayerSkin() { setDisabled(false); }
    /// At rest the angle says where the feet are: 0 below, 90 right, 180 above, 270 left.
    void UpdateScaleRotation(float scaleX, float rotationZ);

    /// In the run's space, also while riding a platform.
    Vec2 position() const;
    bool OnPlatform() const;
    bool Stopped() const { return flight_.direction == Vec2(0); }
    bool Moving() const { return !Stopped(); }
    bool StoppedAndFree() const { return Stopped() && !OnPlatform(); }
    SDirection mDirection() const;

    /// The wind run: the hero climbs by itself, from its first landing on, and dashes only
    /// sideways.
    bool running() const { return running_; }
    void setRunning(bool running);
    float runSpeed() const { return runSpeed_; }

    // Dashing (player_dash.cpp)

    /// A swipe made in flight is kept for a moment, and carried out on landing.
    void ProcessSwipe(SDirection swipe);
    /// Any way but into the surface under the hero's feet.
    bool CanJumpWithDirection(Vec2 direction) const;
    bool JumpWithDirection(Vec2 direction);
    void SetMoveDirection(Vec2 direction);

    // Landing (player_landings.cpp)

    /// Boards the brick's platform: in front of it when the platform has caught the hero, else on
    /// the side that the hero came from.
    void StopByPlatformBrick(SceneObject& brick, Vec2 hitPoint, bool usePlatformDirection);

    // Contacts (player_contacts.cpp)

    /// Whether a contact with that tag waits for the next frame.
    static bool IsColliderDot(std::string_view tag);

    // Harm and its remedies (player_damage.cpp)

    /// A shield bounces the hero back to its last landing; without one it dies.
    void DamageByObject(SceneObject& hitter, PositionAlign positionAlign,
                        SceneObject* killer = nullptr);
    void SetShieldActive(bool active);
    bool shielded() const { return srShield_ != nullptr; }
    /// Puts the hero, which must be active again, back on the revive marker.
    void Resurect();

protected:
    /// The run must have woken first, as it has when the hero is a part of its game layer.
    void OnWake() override;
    void OnEnable() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    /// Ahead of the platforms, which look for the hero where this step has put it.
    int hookOrder() const override { return -1; }

private:
    struct Flight {
        /// Zero, or one step along an axis.
        Vec2 direction{0};
        /// Where the current physics step found the hero.
        Vec2 stepStart{0};
        /// A portal holds the hero for one step, so that the tile it comes out on is touched.
        bool skipUpdate = false;
        Vec2 nextSwipeDirection{0};
        Countdown nextSwipeTimeout;
    };

    GameController& gc() const;
    /// When the player wants it and the device can.
    void Feel(TapticImpact impact) const;
    PlayerState RestingState() const { return running_ ? PlayerState::Run : PlayerState::Idle; }

    // player_dash.cpp
    /// Acts on what lies within reach. False when that has stopped or turned the hero.
    bool LookAhead(float reach);
    void JumpWithBufferedSwipe();
    void ChangeDirectionWithTramplin(SceneObject& tramplin);
    void TeleportWithPortal(SceneObject& portal);
    void AddJumpEffect();
    void AddPortalEffect(const SceneObject& gateway);
    void ShortenTrail(Vec2 stopPoint);
    void DetachTrail();
    void RemoveTrail();

    // player_landings.cpp
    void StopByObjectTransform(const SceneObject& obstacle, bool updatePlayerState,
                               bool setStopperPosition);
    void StopByRotorBrick(const SceneObject& brick, Vec2 hitPoint);
    void SettleOnMovingGround();
    void AddLandingEffect();
    void ReturnToMarker();
    void TakeMarkerPlace();

    // player_contacts.cpp
    void ProcessQueuedContacts();
    void ProcessContact(SceneObject& other);
    bool TouchPickup(SceneObject& other);
    bool TouchHazard(SceneObject& other);
    void TouchTile(SceneObject& other);
    void Smash(const SceneObject& creature) const;
    void DeflectRock(const SceneObject& rock) const;
    void FallIntoTeeth(SceneObject& teeth);
    void TouchTimerWall(SceneObject& wall);
    void BreakIce(SceneObject& ice);
    void BeginLongJump();
    void LeaveBonusZone(const SceneObject& zoneExit);
    void ReachTheExit(const SceneObject& exit);

    // player_damage.cpp
    void CheckLava();
    /// Spends the shield if there is one.
    bool UseShield();
    void Bounce(const SceneObject& hitter, PositionAlign positionAlign);
    void Die(SceneObject& hitter, PositionAlign positionAlign, SceneObject* killer);

    Handle<GameController> run_;
    Flight flight_;
    float moveSpeed_ = 0;
    float scaleX_ = 1;
    float rotationZ_ = 0;
    bool running_ = false;
    float runSpeed_ = 0;
    Handle<PlayerTrailController> trailController_;
    std::vector<Handle<Collider>> colliders_;
    Handle<SpriteRenderer> srShield_;
    /// What the last shield was spent on: it cannot hurt the hero again for a moment.
    Handle<SceneObject> shieldSpentOn_;
    Countdown shieldGrace_;
};

Template PlayerTemplate();

}  // namespace vorl
