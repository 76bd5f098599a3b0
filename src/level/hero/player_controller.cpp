/*
 * Sets the hero up, keeps its looks and runs its work for each frame. PlayerTemplate builds the
 * parts, OnWake takes the run and the speed, and OnEnable leads swipes to the dash. OnFrame then
 * ticks the timers, tests the lava and handles the queued contacts, while the dash itself moves in
 * OnStep. Resting and riding have no flags of their own: they are read from the flight direction
 * and the scene parent.
 */
#include "level/hero/player_controller.h"

#include "data/data_manager.h"
#include "engine/core/console.h"
#include "level/effects/effect_templates.h"
#include "level/hero/player_trail_controller.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"
#include "services/native/taptic_manager.h"

namespace vorl {
namespace {

constexpr float kArrivalFadeTime = 2;

void LoadSounds(HeroSounds& sounds) {
    sounds.jumpAudio = Resources::GetClip("jump");
    sounds.landAudio = Resources::GetClip("land");
    sounds.deathAudio = Resources::GetClip("death");
    sounds.newZoneStartAudio = Resources::GetClip("new_zone_start");
    sounds.newZoneEndAudio = Resources::GetClip("new_zone_end");
    sounds.portalAudio = Resources::GetClip("portal");
    sounds.exitAudio = Resources::GetClip("exit");
    sounds.reviveAudio = Resources::GetClip("revive");
    sounds.starAudio = Resources::GetClip("star");
    sounds.coinAudio.clip = Resources::GetClip("coin");
    sounds.dotAudio.clip = Resources::GetClip("dot");
    sounds.iceAudio.clip = Resources::GetClip("ice");
    sounds.tramplinAudio.clip = Resources::GetClip("tramplin");
}

}  // namespace

void PlayerController::ResetState(PlayerState state) {
    Console::Write(LogLevel::Info, "Player ResetState");
    RemoveTrail();
    onTimerWall = nullptr;
    running_ = false;
    runSpeed_ = 0;
    flight_ = {};
    UpdateSkin(state);
    // Only an arriving hero starts invisible; a successful swipe calls FinishFade on that fade.
    if (state != PlayerState::Arrive) return;
    UpdateOpacity(0);
    FadeTo(1, kArrivalFadeTime);
}

void PlayerController::UpdateSkin(PlayerState state) {
    skin.Wear(*dm().activeMaskInfo());
    // ReachTheExit switches the collider off, so it has to come back on here.
    collider->setEnabled(true);
    UpdatePlayerState(state);
}

void PlayerController::UpdateScaleRotation(float scaleX, float rotationZ) {
    // Kept for SetMoveDirection: a vertical dash has no side of its own and reuses the last one.
    scaleX_ = scaleX;
    rotationZ_ = rotationZ;
    object().setLocalPose(
        {.position = object().localPosition(), .angle = rotationZ, .scale = {scaleX, 1}});
}

Vec2 PlayerController::position() const {
    return gc().object().worldPose().ToInner(object().position());
}

bool PlayerController::OnPlatform() const {
    // Whatever ends a ride must make the run's object the parent again, as JumpWithDirection and
    // Die do, or the hero would still count as a passenger.
    return object().parent() != &gc().object();
}

SDirection PlayerController::mDirection() const {
    for (const SDirection way :
         {SDirection::Right, SDirection::Left, SDirection::Up, SDirection::Down}) {
        // An exact comparison will do, since the direction is zero or one whole step along an
        // axis.
        if (flight_.direction == ToVector(way)) return way;
    }
    return SDirection::None;
}

void PlayerController::setRunning(bool running) {
    running_ = running;
    // Ending a run leaves the old speed in place, which OnStep ignores while running_ is false.
    if (running) runSpeed_ = 0;
    skin.animationRate = running ? HeroSkin::kRunningRate : HeroSkin::kUsualRate;
}

void PlayerController::OnWake() {
    // The namespace is spelled out because the member gc() hides the free function, and the member
    // reads run_, which is not set before this line.
    run_ = vorl::gc();
    moveSpeed_ = dm().playerSpeed();
    UpdateSkin(PlayerState::Arrive);
}

void PlayerController::OnEnable() {
    ListenWhileEnabled(GameController::OnSwipe, [this](SDirection swipe) { ProcessSwipe(swipe); });
}

void PlayerController::OnFrame() {
    // A pause also halts the shield's grace time and the buffered swipe, so neither runs out
    // meanwhile.
    if (gc().gamePaused()) return;
    skin.Animate();
    shieldGrace_.Tick();
    CheckLava();
    sounds.Update();
    flight_.nextSwipeTimeout.Tick();
    // Repeated each frame to follow the dot color; SetShieldActive restores the main color when
    // the shield goes.
    if (srShield_) skin.spriteRenderer->color = srShield_->color = gc().dotColor();
    skin.UpdateBlink();
    ProcessQueuedContacts();
    skin.UpdateFade();
}

GameController& PlayerController::gc() const {
    return *run_;
}

void PlayerController::Feel(TapticImpact impact) const {
    if (TapticManager::IsSupport() && dm().tapticEnabled()) TapticManager::Impact(impact);
}

Template PlayerTemplate() {
    return {"Player", [](SceneObject& root) {
                auto& hero = root.Add<PlayerController>();
                hero.skin.spriteRenderer = root.Add<SpriteRenderer>(nullptr, SortingOrder::kPlayer);
                // OnWake enables this collider through UpdateSkin, so it must be set before the
                // component wakes.
                hero.collider = AddBody(root, Tags::kPlayer, HalfSize::kHero, Layers::kPlayer);
                hero.collider->sensor = true;
                LoadSounds(hero.sounds);
                hero.jumpEffectTemplate = PlayerJumpEffectTemplate();
                hero.deathEffectTemplate = PlayerDeathEffectTemplate();
                hero.saveEffectTemplate = PlayerSaveEffectTemplate();
                hero.landingEffectTemplate = PlayerLandingEffectTemplate();
                hero.portalEterEffectTemplate = PortalEnterEffectTemplate();
                hero.trailTemplate = PlayerTrailTemplate();
                hero.shieldTemplate = ShieldEffectTemplate();
            }};
}

}  // namespace vorl
