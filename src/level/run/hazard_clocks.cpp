#include "level/run/hazard_clocks.h"

#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// From a fish's attack until it pulls back.
constexpr float kFishesOutDelay = 0.7f;

/// However long the frame, a clock beats once and stays on whole cycles.
bool Beat(RepeatingTimer& clock) {
    const bool beat = clock.Tick();
    while (clock.left <= 0) clock.left += clock.period;
    return beat;
}

/// One sound for the whole volley, as loud as the nearest shooter asks. False without shooters.
bool FireVolley(const GameController& run, Event<>& shot, float& volume, std::string_view clip) {
    if (shot.listenerCount() == 0) return false;
    volume = 0;
    shot.Raise();
    run.PlaySound(clip, volume);
    return true;
}

}  // namespace

void HazardClocks::Update() {
    if (Beat(rotors_)) GameController::DoRotorRotation.Raise();

    const bool mayFire = gc().lavaActive() && !gc().IsPowerupActive(Powerup::Freeze);
    if (Beat(cannons_) && mayFire) {
        FireVolley(gc(), GameController::DoCannonsShot, gc().shotCannonVolume, "shot_cannon");
    }
    if (Beat(fishes_) && mayFire &&
        FireVolley(gc(), GameController::DoFishesShot, gc().shotFishesVolume, "shot_fishes")) {
        gc().CallAfter(kFishesOutDelay, [this] { PlayShotFishesOut(); });
    }
}

void HazardClocks::DelayShots() {
    cannons_.left += cannons_.period;
    fishes_.left += fishes_.period;
}

void HazardClocks::PlayShotFishesOut() const {
    gc().PlaySound("shot_fishes_out", gc().shotFishesVolume);
}

}  // namespace vorl
