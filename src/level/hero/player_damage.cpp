#include "level/hero/player_controller.h"

#include "data/data_manager.h"
#include "engine/physics/physics.h"
#include "level/effects/level_sound.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/game_super_object.h"
#include "level/run/game_controller.h"
#include "level/tags.h"
#include "services/native/taptic_manager.h"

namespace vorl {
namespace {

/// The revive's light gathers for this long before the hero shows.
constexpr float kReviveFlashTime = 0.2f;
/// Some harm goes on over several steps: the lava sinks only in physics steps but is tested every
/// frame, and a rotor's spike sweeps over the hero for a whole turn. A shield spent on it must hold
/// until it has got out of the way.
constexpr float kShieldGraceTime = 0.25f;

/// Whether a hero could slide along an axis from one point to the other without entering a wall.
bool WayIsFree(Vec2 from, Vec2 to) {
    constexpr float kBodyReach = 0.45f * kTileSize;
    if (Approximately(from, to)) return true;
    return !Physics::Raycast(from, glm::normalize(to - from), glm::distance(from, to) + kBodyReach,
                             Layers::kWallMask);
}

}  // namespace

void PlayerController::DamageByObject(SceneObject& hitter, PositionAlign positionAlign,
                                      SceneObject* killer) {
    // Dead already, or safe beyond the exit.
    if (!collider->live()) return;
    if (shieldGrace_.running() && shieldSpentOn_.get() == &hitter) return;
    if (UseShield()) {
        shieldSpentOn_ = hitter;
        shieldGrace_.left = kShieldGraceTime;
        Bounce(hitter, positionAlign);
    } else {
        Die(hitter, positionAlign, killer);
    }
}

void PlayerController::SetShieldActive(bool active) {
    if (active == shielded()) return;
    if (active) {
        srShield_ =
            SpawnEffect(shieldTemplate, object(), {}, gc().dotColor()).Get<SpriteRenderer>();
    } else {
        srShield_->object().Get<GameSuperObject>().RemoveWithEffect(false);
        srShield_ = nullptr;
        skin.spriteRenderer->color = skin.mainColor;
    }
}

void PlayerController::Resurect() {
    TakeMarkerPlace();
    object().Snap();
    RemoveTrail();
    UpdatePlayerState(RestingState());
    flight_ = {};

    setDisabled(true);
    SpawnEffect(saveEffectTemplate, *object().parent(), {object().localPosition()});
    CallAfter(kReviveFlashTime, [this] { EnablePlayerSkin(); });
    PlaySound(sounds.reviveAudio);
}

void PlayerController::CheckLava() {
    if (!lavaTransform->activeInHierarchy()) return;
    if (lavaTransform->position().y <= object().position().y - kTileSize / 2) return;
    DamageByObject(*lavaTransform, PositionAlign::Lava);
}

bool PlayerController::UseShield() {
    if (!shielded()) return false;
    gc().ActivatePowerup(Powerup::Shield, false, 0);
    return true;
}

void PlayerController::Bounce(const SceneObject& hitter, PositionAlign positionAlign) {
    gc().InvertLava();
    DetachTrail();
    if (Stopped()) return;
    gc().prevPlayerPosition().setActive(true);
    const Vec2 back = -flight_.direction;
    SetMoveDirection(back);

    // The lava has a side to be put on only for a hero who has dived into it.
    if (positionAlign == PositionAlign::Lava && back.y <= 0) return;
    const Vec2 here = object().position();
    const Vec2 beside = glm::mix(here, hitter.position() + back * kTileSize, glm::abs(back));
    if (WayIsFree(here, beside)) object().setPosition(beside);
}

void PlayerController::Die(SceneObject& hitter, PositionAlign positionAlign, SceneObject* killer) {
    gc().ProcessPlayerDeath(killer);
    object().setParent(&gc().object());

    Vec2 place = hitter.position();
    switch (positionAlign) {
        case PositionAlign::Stopper: break;
        case PositionAlign::Player: place = object().position(); break;
        case PositionAlign::StopperWithShift: place -= flight_.direction * kTileSize; break;
        case PositionAlign::Lava: place = {object().position().x, place.y + kTileSize / 2}; break;
    }
    SpawnEffect(deathEffectTemplate, gc().object(), {gc().object().worldPose().ToInner(place)});
    DetachTrail();
    object().setActive(false);

    PlaySound(sounds.deathAudio);
    if (!dm().tapticEnabled()) return;
    if (TapticManager::IsSupport()) {
        TapticManager::Notification(TapticNotification::Error);
    } else {
        TapticManager::OldVibrate();
    }
}

}  // namespace vorl
