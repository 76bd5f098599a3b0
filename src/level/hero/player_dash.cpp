/*
 * Moves the hero: a swipe sets a direction, and each physics step carries it on until something
 * stops or turns it. LookAhead casts a ray over the step's distance before the move is made, so
 * that the hero stops at an obstacle instead of entering it, while springs and portals act on
 * contact. A swipe made in flight waits in flight_ for JumpWithBufferedSwipe. SetMoveDirection
 * starts the trail and OnStep grows it, but it can be detached in mid-flight, so trailController_
 * may be null.
 */
#include "level/hero/player_controller.h"

#include "data/records/mask_info.h"
#include "engine/physics/physics.h"
#include "level/effects/level_sound.h"
#include "level/effects/spawn_effect.h"
#include "level/hero/player_trail_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/run/game_controller.h"
#include "level/tags.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/rotor_controller.h"
#include "level/tiles/tramplin_controller.h"

namespace vorl {
namespace {

/// How long a swipe made in flight waits for the landing.
constexpr float kSwipeBufferTime = 0.1f;

/// A revive can set the hero down inside a passing platform. Boarding it from there would put the
/// hero into the wall under its feet.
bool NoRoomBefore(const RayHit& brick, Vec2 direction, Vec2 hero) {
    // Takes the dash axis from the brick and the other axis from the hero. In tiles, a hero at
    // (4.2, 2.3) dashing right at a brick at (5, 2) would be placed at (4, 2.3).
    const Vec2 place =
        glm::mix(hero, brick.object().position() - direction * kTileSize, glm::abs(direction));
    return Physics::Raycast(place, direction, 0, Layers::kWallMask).has_value();
}

}  // namespace

void PlayerController::ProcessSwipe(SDirection swipe) {
    Vec2 direction = ToVector(swipe);
    // A vertical swipe becomes zero in the wind run, and CanJumpWithDirection refuses zero. In
    // flight it still replaces the swipe that was waiting.
    if (running_) direction.y = 0;

    if (Moving()) {
        flight_.nextSwipeDirection = direction;
        flight_.nextSwipeTimeout.left = kSwipeBufferTime;
    } else if (JumpWithDirection(direction)) {
        gc().ActivateLava(true);
        skin.FinishFade();
    }
}

bool PlayerController::CanJumpWithDirection(Vec2 direction) const {
    // An angle of 0 gives (0, -1) and 90 gives (1, 0), so a hero with its feet on a right-hand
    // wall cannot dash right. The rotation rounds, hence the approximate comparison.
    const Vec2 feet = Rotate({0, -1}, object().angle());
    return direction != Vec2(0) && !Approximately(direction, feet);
}

bool PlayerController::JumpWithDirection(Vec2 direction) {
    if (!CanJumpWithDirection(direction)) return false;
    // Comes before SetMoveDirection, which sets a local angle that is meant in the run's space.
    if (OnPlatform()) object().setParent(&gc().object());
    onTimerWall = nullptr;
    onRotor = nullptr;
    AddJumpEffect();
    SetMoveDirection(direction);
    sounds.PlayJump(skin.activeMaskInfo().jumpAudio);
    return true;
}

void PlayerController::SetMoveDirection(Vec2 direction) {
    flight_.direction = direction;
    if (Stopped()) return;

    // The head leads.
    if (direction.x != 0) {
        // Right gives -90 and left 90; below, up gives 0 and down -180. At 0 the head is up.
        UpdateScaleRotation(direction.x, -90 * direction.x);
    } else {
        UpdateScaleRotation(scaleX_, 90 * direction.y - 90);
    }
    UpdatePlayerState(PlayerState::Jump);
    if (!trailController_) trailController_ = Spawn<PlayerTrailController>(trailTemplate, object());
}

void PlayerController::OnStep() {
    if (gc().gamePaused()) return;
    // Recorded ahead of the early return, so that it is also right for the step in which a portal
    // holds the hero.
    flight_.stepStart = object().position();
    if (std::exchange(flight_.skipUpdate, false)) return;

    Vec2 move{0};
    if (Moving()) {
        const float reach = moveSpeed_ * Time::delta();
        // Grows by the full reach even if the hero is stopped short; ShortenTrail can take length
        // off again.
        if (trailController_) trailController_->setLength(trailController_->length() + reach);
        if (LookAhead(reach)) move = flight_.direction * reach;
    }
    // The climb is added even when LookAhead has stopped the dash.
    if (running_ && !disabled()) move.y += runSpeed_ * Time::delta();
    if (move != Vec2(0)) object().setPosition(object().position() + move);
}

bool PlayerController::LookAhead(float reach) {
    // The ray starts at the hero's leading edge, half a tile from its center, so reach is just the
    // distance of this step.
    const Vec2 front = object().position() + flight_.direction * (kTileSize / 2);
    auto hit = Physics::Raycast(front, flight_.direction, reach, Layers::kObstacleMask);
    if (hit && hit->object().tag == Tags::kPlatform &&
        NoRoomBefore(*hit, flight_.direction, object().position())) {
        // Looks again for walls alone, so the hero passes through a platform that it has no room
        // to board.
        hit = Physics::Raycast(front, flight_.direction, reach, Layers::kWallMask);
    }
    if (!hit) return true;

    SceneObject& obstacle = hit->object();
    if (obstacle.tag == Tags::kWall) {
        // Null for a plain wall, which also clears a rotor left from before.
        onRotor = obstacle.Get<GameSuperObject>().rc;
        if (onRotor) {
            StopByRotorBrick(obstacle, hit->point);
        } else {
            StopByObjectTransform(obstacle, true, false);
        }
    } else if (obstacle.tag == Tags::kPlatform) {
        StopByPlatformBrick(obstacle, hit->point, false);
    } else if (obstacle.tag == Tags::kSpikes) {
        DamageByObject(obstacle, PositionAlign::StopperWithShift);
    } else {
        // Ice is broken without stopping the dash.
        if (obstacle.tag == Tags::kIce) BreakIce(obstacle);
        return true;
    }
    return false;
}

void PlayerController::JumpWithBufferedSwipe() {
    // The exchange clears the timer, so a buffered swipe is used at most once, and a late one is
    // dropped.
    if (std::exchange(flight_.nextSwipeTimeout, {}).running())
        JumpWithDirection(flight_.nextSwipeDirection);
}

void PlayerController::ChangeDirectionWithTramplin(SceneObject& tramplin) {
    auto& spring = tramplin.Get<TramplinController>();
    // Keeps the part of the spring's direction that lies across the flight: with a spring of (1,
    // -1), a hero flying right leaves along (0, -1). It is worked out before the stop, from the
    // direction of arrival.
    const Vec2 onward = spring.direction * (flight_.direction.y == 0 ? Vec2(0, 1) : Vec2(1, 0));
    StopByObjectTransform(tramplin, false, true);
    SetMoveDirection(onward);
    spring.ActivateTramplin();
    sounds.tramplinAudio.Play();
}

void PlayerController::TeleportWithPortal(SceneObject& portal) {
    const SceneObject* twin = portal.Get<PortalController>().pairedPortal;
    // Without a twin the hero simply flies on.
    if (!twin) return;
    AddPortalEffect(portal);
    AddPortalEffect(*twin);
    DetachTrail();
    object().setPosition(twin->position() + flight_.direction * kTileSize);
    object().Snap();
    PlaySound(sounds.portalAudio);
    flight_.skipUpdate = true;
}

void PlayerController::AddJumpEffect() {
    SpawnEffect(jumpEffectTemplate, object());
}

void PlayerController::AddPortalEffect(const SceneObject& gateway) {
    SpawnEffect(portalEterEffectTemplate, *gateway.parent(), {gateway.localPosition()});
}

void PlayerController::ShortenTrail(Vec2 stopPoint) {
    if (!trailController_) return;
    // A dash follows one axis, so the larger part is the distance along it.
    const Vec2 way = glm::abs(stopPoint - object().position());
    trailController_->setLength(trailController_->length() - std::max(way.x, way.y));
}

void PlayerController::DetachTrail() {
    if (!trailController_) return;
    // The trail must leave the hero before Die deactivates it, or it would vanish along with its
    // parent.
    trailController_->object().setParent(object().parent());
    trailController_->detached = true;
    trailController_ = nullptr;
}

void PlayerController::RemoveTrail() {
    if (trailController_) trailController_->RemoveWithEffect(false);
    trailController_ = nullptr;
}

}  // namespace vorl
