/*
 * Ends the hero's flight on a still obstacle, a rotor brick or a platform brick, and brings it
 * back to the revive marker. Each of the three stops does nothing if the hero has already stopped;
 * otherwise it cuts the trail, places and turns the hero, and reports the landing to the game
 * controller. A buffered swipe comes last, because a new jump must start from a finished landing.
 */
#include "level/hero/player_controller.h"

#include <array>

#include "engine/render/particle_system.h"
#include "level/effects/level_sound.h"
#include "level/effects/spawn_effect.h"
#include "level/hero/player_prev_state_controller.h"
#include "level/run/game_controller.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/rotor_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "services/native/taptic_manager.h"

namespace vorl {
namespace {

constexpr float kRunSpeed = 2;
constexpr float kDustOpacity = 0.9f;

/// Of two sides that are equally near, the earlier one is taken.
constexpr std::array<Vec2, 4> kSides{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// The angle of a hero who stands on that side of a brick.
float StandingAngle(Vec2 side) {
    // Right gives -90, up 0, left 90 and down 180: for {0, -1} it is 90 - 90 * -1 = 180.
    return side.x != 0 ? -90 * side.x : 90 - 90 * side.y;
}

}  // namespace

void PlayerController::StopByObjectTransform(const SceneObject& obstacle, bool updatePlayerState,
                                             bool setStopperPosition) {
    if (Stopped()) return;
    Vec2 stopPoint = obstacle.position();
    if (!setStopperPosition) stopPoint -= flight_.direction * kTileSize;
    ShortenTrail(stopPoint);
    if (running_) stopPoint.y = object().position().y;
    object().setPosition(stopPoint);

    gc().PlayerLandedWithDirection(flight_.direction);
    DetachTrail();
    UpdateScaleRotation(scaleX_, rotationZ_ + 180);
    gc().prevPlayerPosition().setActive(false);
    // The flag decides only whether the landing is saved and can be seen, heard and felt; the
    // state below changes either way.
    if (updatePlayerState) {
        gc().SavePrevPosition(*this);
        AddLandingEffect();
        PlaySound(sounds.landAudio);
        Feel(TapticImpact::Light);
    }
    UpdatePlayerState(RestingState());
    runSpeed_ = running_ ? kRunSpeed : 0;
    // Cleared only now, since the stop point and the landing report above are worked out from it.
    flight_.direction = {0, 0};
    JumpWithBufferedSwipe();
}

/// Worked out in the rotor's own space, since it may be in the middle of a turn.
void PlayerController::StopByRotorBrick(const SceneObject& brick, Vec2 hitPoint) {
    if (Stopped()) return;
    ShortenTrail(brick.position() - flight_.direction * kTileSize);
    DetachTrail();

    const Pose block = onRotor->object().worldPose();
    const Vec2 brickInBlock = block.ToInner(brick.position());
    const Vec2 hitOnBrick = block.ToInner(hitPoint) - brickInBlock;
    // The side whose direction best matches the hit: an offset of (0.06, 0.02) scores 0.06, 0.02,
    // -0.06 and -0.02, so the right side wins and the hero stands there at -90 within the block.
    const Vec2 side =
        *std::ranges::max_element(kSides, {}, [&](Vec2 way) { return glm::dot(way, hitOnBrick); });
    const Pose standing = block.ToOuter({.position = brickInBlock + side * kTileSize,
                                         .angle = StandingAngle(side),
                                         .scale = Vec2(onRotor->direction(), 1)});
    object().setPosition(standing.position);
    gc().PlayerLandedWithDirection(side);
    UpdateScaleRotation(standing.scale.x, standing.angle);

    gc().prevPlayerPosition().setActive(false);
    AddLandingEffect();
    SettleOnMovingGround();
}

void PlayerController::StopByPlatformBrick(SceneObject& brick, Vec2 /*hitPoint*/,
                                           bool usePlatformDirection) {
    if (Stopped()) return;
    const PlatformController& platform = *brick.Get<PlatformBrickController>().pController;
    const Vec2 travel = flight_.direction;
    const Vec2 push = platform.moveDirection;
    // A platform that sweeps the hero up counts as the hero coming down on it: a push of (0, 1)
    // gives an approach of (0, -1), a place one tile above the brick and a standing angle of 0.
    const Vec2 approach = usePlatformDirection ? -push : travel;

    const Vec2 stopPoint = brick.position() - approach * kTileSize;
    ShortenTrail(stopPoint);
    object().setPosition(stopPoint);
    object().setParent(&platform.object());
    gc().PlayerLandedWithDirection(approach);
    DetachTrail();

    // Swept up from the side, the hero looks the way it was going; otherwise it keeps its facing.
    const float across = travel.x * push.y - travel.y * push.x;
    // With a push of (0, 1), flying right gives 1 and flying left -1; flight along the push gives
    // 0, which keeps scaleX_.
    const bool sweptUp = usePlatformDirection && across != 0;
    UpdateScaleRotation(sweptUp ? across : scaleX_, StandingAngle(-approach));
    SettleOnMovingGround();
}

void PlayerController::SettleOnMovingGround() {
    gc().SavePrevPosition(*this);
    UpdatePlayerState(PlayerState::Idle);
    flight_.direction = {0, 0};
    PlaySound(sounds.landAudio);
    JumpWithBufferedSwipe();
}

void PlayerController::AddLandingEffect() {
    const Color color = gc().activeColor();
    const SceneObject& dust =
        SpawnEffect(landingEffectTemplate, *object().parent(),
                    {object().localPosition(), object().localAngle()}, color, color.WithAlpha(0));
    if (auto* particles = dust.Find<ParticleSystem>()) particles->startColor.a = kDustOpacity;
}

/// The buffered swipe waits until the hero stands on the marker: only then is it known which way
/// the ground is, and what the hero is leaving.
void PlayerController::ReturnToMarker() {
    // Taken out first, or the stop below would use up the swipe at its end, before the hero is on
    // the marker.
    const Countdown buffered = std::exchange(flight_.nextSwipeTimeout, {});
    StopByObjectTransform(gc().prevPlayerPosition(), false, false);
    TakeMarkerPlace();
    flight_.nextSwipeTimeout = buffered;
    JumpWithBufferedSwipe();
}

void PlayerController::TakeMarkerPlace() {
    const PlayerPrevStateController& marker = *gc().playerPrevState;
    SceneObject& place = marker.object();
    // The local pose is taken over under the marker's own parent, so the hero keeps the marker's
    // exact spot on ground that has moved since.
    object().PlaceUnder(place.parent(), {place.localPosition(), place.localAngle(), {scaleX_, 1}});
    place.setActive(false);
    onRotor = marker.onRotor;
    onTimerWall = marker.onTimerWall;
    if (onTimerWall && !onTimerWall->Activated()) onTimerWall->ActivateWall();
}

}  // namespace vorl
