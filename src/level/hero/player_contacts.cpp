/*
 * Turns the hero's physics contacts into game events: rewards, harm, turns and the passage between
 * zones. A contact either waits in colliders_ for the next frame or is handled at once, and both
 * ways lead to ProcessContact, which offers the object to pickups, then hazards, then tiles until
 * one of them knows its tag. Harm goes through DamageByObject, unless freeze or the shield has
 * dealt with the hazard first. Plain walls and platforms stop the hero in LookAhead instead.
 */
#include "level/hero/player_controller.h"

#include "data/data_manager.h"
#include "level/effects/level_sound.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/hero/player_trail_controller.h"
#include "level/pickups/dot_controller.h"
#include "level/run/game_controller.h"
#include "level/tags.h"
#include "level/tiles/timer_wall_controller.h"
#include "services/native/taptic_manager.h"

namespace vorl {
namespace {

constexpr float kLightShake = 0.3f;
constexpr float kFullShake = 1;
constexpr float kLongTrail = 2;

void Remove(const SceneObject& levelObject) {
    levelObject.Get<GameSuperObject>().RemoveWithEffect(true);
}

}  // namespace

// The group is not the same as the pickups: ice and kMSpikes wait too, while a powerup, which
// TouchPickup handles, does not.
bool PlayerController::IsColliderDot(std::string_view tag) {
    return tag == Tags::kDot || tag == Tags::kCoin || tag == Tags::kStar || tag == Tags::kIce ||
           tag == Tags::kMSpikes;
}

void PlayerController::OnContactEnter(Collider& other) {
    const std::string& tag = other.object().tag;
    // A zone that is armed again under a resting hero has not been entered.
    if (tag == Tags::kMSpikes && Stopped() && object().position() == flight_.stepStart) return;

    if (IsColliderDot(tag)) {
        colliders_.emplace_back(other);
    } else {
        ProcessContact(other.object());
    }
}

void PlayerController::OnContactExit(Collider& other) {
    if (other.object().tag == Tags::kCloseBrick) {
        Remove(other.object());
    } else if (auto* wall = other.object().Find<TimerWallController>();
               wall && !wall->Activated()) {
        // A timer wall that is not yet active lets the hero through, and closes once the hero has
        // left it.
        wall->ActivateWall();
    }
}

void PlayerController::ProcessQueuedContacts() {
    for (const auto& other : colliders_) {
        // An object can be gone or switched off by the time its frame comes, so the handle and the
        // collider are both tested again. Handling a contact must not queue another, as a growing
        // vector would invalidate this loop.
        if (other && other->live()) ProcessContact(other->object());
    }
    colliders_.clear();
}

void PlayerController::ProcessContact(SceneObject& other) {
    // What was placed but never reset, such as a light ball without a trigger, is only a picture.
    if (const auto* levelObject = other.Find<GameSuperObject>();
        levelObject && levelObject->removed())
        return;
    if (!TouchPickup(other) && !TouchHazard(other)) TouchTile(other);
}

bool PlayerController::TouchPickup(SceneObject& other) {
    if (other.tag == Tags::kDot) {
        dm().setStageDotsCollected(dm().stageDotsCollected() + 1);
        sounds.dotAudio.Play();
    } else if (other.tag == Tags::kCoin) {
        // A coin counts as one dot, like kDot; the shake, the sound and the tap set it apart here.
        dm().setStageDotsCollected(dm().stageDotsCollected() + 1);
        gc().ShakeGameWithRotation(kLightShake, false);
        sounds.coinAudio.Play();
        Feel(TapticImpact::Medium);
    } else if (other.tag == Tags::kStar) {
        dm().setStageStarsCollected(dm().stageStarsCollected() + 1);
        gc().ShakeGameWithRotation(kFullShake, false);
        PlaySound(sounds.starAudio);
        Feel(TapticImpact::Heavy);
    } else if (other.tag == Tags::kPowerup) {
        gc().ShakeGameWithRotation(kFullShake, false);
    } else {
        return false;
    }
    // An object with any of the four tags above must carry a DotController.
    other.Get<DotController>().AplyRewardAndRemove();
    return true;
}

// Returns true for a hazard's tag even when nothing happens, as with fish spikes under freeze, so
// TouchTile is not tried for it.
bool PlayerController::TouchHazard(SceneObject& other) {
    const bool freeze = gc().IsPowerupActive(Powerup::Freeze);
    // PositionAlign::Player makes Die show the death effect where the hero is, not where the
    // hazard is.
    const auto hurt = [&] { DamageByObject(other, PositionAlign::Player); };
    if (other.tag == Tags::kSpikes) {
        // A guard: a dash stops at spikes by its ray, and only a rotor's spikes come to the hero,
        // which the rotor's turn hurts as well.
        if (!OnPlatform()) DamageByObject(other, PositionAlign::StopperWithShift);
    } else if (other.tag == Tags::kMSpikes) {
        other.Get<MSpikesTriggerController>().ActivateMSpikes();
    } else if (other.tag == Tags::kSpikesM) {
        freeze ? Remove(other) : DamageByObject(other, PositionAlign::Stopper);
    } else if (other.tag == Tags::kFishSpikes) {
        if (!freeze) hurt();
    } else if (other.tag == Tags::kBat) {
        // The bat is also named as the killer, which Die hands on to ProcessPlayerDeath; the other
        // hazards here leave it null.
        freeze ? Smash(other) : DamageByObject(other, PositionAlign::Player, &other);
    } else if (other.tag == Tags::kSnake) {
        // Freeze is asked first, so that a frozen creature does not cost the shield. A shield
        // spent here brings no bounce and no grace time, which belong to DamageByObject, so the
        // hero flies on. The tag sits on a child, hence the parent is removed.
        freeze || UseShield() ? Smash(*other.parent()) : hurt();
    } else if (other.tag == Tags::kTeeth) {
        freeze || UseShield() ? Remove(other) : FallIntoTeeth(other);
    } else if (other.tag == Tags::kBullet) {
        UseShield() ? Remove(other) : hurt();
    } else if (other.tag == Tags::kLightBall) {
        UseShield() ? other.Get<LightBallController>().ResetPosition() : hurt();
    } else if (other.tag == Tags::kRock) {
        UseShield() ? DeflectRock(other) : hurt();
    } else {
        return false;
    }
    return true;
}

void PlayerController::TouchTile(SceneObject& other) {
    if (other.tag == Tags::kIce) {
        if (!OnPlatform()) BreakIce(other);
    } else if (other.tag == Tags::kLightBallTrigger) {
        Remove(other);
    } else if (other.tag == Tags::kPortal) {
        // At rest the direction is zero, and the hero would be put right on the twin portal
        // instead of one tile past it.
        if (Moving()) TeleportWithPortal(other);
    } else if (other.tag == Tags::kTramplin) {
        if (Moving()) ChangeDirectionWithTramplin(other);
    } else if (other.tag == Tags::kPrevPos) {
        ReturnToMarker();
    } else if (other.tag == Tags::kTimerWall) {
        TouchTimerWall(other);
    } else if (other.tag == Tags::kBonusDoor) {
        BeginLongJump();
        gc().CreateBonusZone(other);
        Remove(other);
    } else if (other.tag == Tags::kZoneExit && gc().BonusZoneActive() > 0) {
        // Has to be tested before the plain zone exit below, which shares the tag and would call
        // ChangeZone.
        LeaveBonusZone(other);
    } else if (other.tag == Tags::kZoneExit) {
        BeginLongJump();
        gc().ChangeZone();
    } else if (other.tag == Tags::kExit) {
        ReachTheExit(other);
    }
}

void PlayerController::Smash(const SceneObject& creature) const {
    gc().ShakeGameWithRotation(kFullShake, false);
    Remove(creature);
}

void PlayerController::DeflectRock(const SceneObject& rock) const {
    // The shield is spent by now, so the rock must not be able to touch the hero a second time.
    rock.Get<Collider>().setEnabled(false);
    gc().InvertLava();
}

/// The revive finds the hero where the teeth were, its feet on the brick that they leave.
void PlayerController::FallIntoTeeth(SceneObject& teeth) {
    // The pose comes before SavePrevPosition, which needs it, and the damage last, because Die
    // switches the hero off. A direction.x of 1 gives 90, feet to the right; -1 gives -90, the
    // same as 270, feet to the left.
    object().setPosition(teeth.position());
    object().setAngle(90 * teeth.Get<TeethController>().direction.x);
    gc().SavePrevPosition(*this);
    DamageByObject(teeth, PositionAlign::Player);
}

void PlayerController::TouchTimerWall(SceneObject& wall) {
    auto& timerWall = wall.Get<TimerWallController>();
    // An inactive wall leaves this null, which also forgets a wall the hero rested on before.
    onTimerWall = timerWall.Activated() ? &timerWall : nullptr;
    if (onTimerWall) StopByObjectTransform(wall, true, false);
}

void PlayerController::BreakIce(SceneObject& ice) {
    gc().ShakeGameWithRotation(kFullShake, false);
    sounds.iceAudio.Play();
    ice.Get<DotController>().AplyRewardAndRemove();
}

void PlayerController::BeginLongJump() {
    UpdatePlayerState(PlayerState::LongJump);
    // There may be no trail, for instance after a portal has detached it.
    if (trailController_) trailController_->lengthMax = kLongTrail;
    sounds.PlayNewZone();
}

void PlayerController::LeaveBonusZone(const SceneObject& zoneExit) {
    const Vec2 place = zoneExit.position();
    AddJumpEffect();
    SetMoveDirection({0, 1});
    object().setPosition(place + Vec2(0, kTileSize));
    gc().CloseZoneWithBricks(zoneExit.localPosition().y);
    gc().DeactivateBonusZone();
    for (const SceneObject* exit : World::current().FindObjectsWithTag(Tags::kZoneExit)) {
        // Clears the whole row of exits, this one included. With this exit at a height of 12
        // tiles, one at 12.3 goes and one at 12.5 stays.
        if (std::abs(exit->position().y - place.y) < kTileSize / 2) Remove(*exit);
    }
}

void PlayerController::ReachTheExit(const SceneObject& exit) {
    AddPortalEffect(exit);
    DetachTrail();
    flight_.direction = {0, 0};
    setDisabled(true);
    // With the collider off DamageByObject returns early, so lava that reaches the exit later does
    // no harm.
    collider->setEnabled(false);
    PlaySound(sounds.exitAudio);
    gc().ProcessStageCompleted();
}

}  // namespace vorl
