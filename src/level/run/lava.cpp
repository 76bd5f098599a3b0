/*
 * Keeps the lava's height in the run's space and moves it by one of two modes a step: sinking
 * takes precedence over rising, and with neither it stays put. Show then places the object from
 * that height, under the camera's x. Start must come first, because UpdateLava does nothing while
 * the top speed is 0.
 */
#include "level/run/lava.h"

#include "data/data_manager.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr float kSinkingSpeed = 3;
/// Nearer than this it slows down, to half its speed where it touches the hero.
constexpr float kMercyGap = 3 * kTileSize;
/// The speed heads for `kAcceleration * kAccelerationTime`, and stops at the run's top speed.
constexpr float kAcceleration = 0.01425f;
constexpr float kAccelerationTime = 30;
/// Where the lava of a stage without any is put away.
constexpr float kParkedHeight = -100;
constexpr float kPixel = 0.01f;

}  // namespace

void Lava::Start(float speedInit, float speedMax) {
    speed_ = speedInit;
    speedMax_ = speedMax;
    if (speedMax_ == 0) {
        height_ = kParkedHeight;
        gc().lava->setActive(false);
    }
    Show();
    gc().lava->Snap();
}

void Lava::ActivateLava(bool activate) {
    // Set ahead of the early return, so even a repeated or held-back call marks the energy as
    // used.
    dm().setEnergyUsed(true);
    const bool heldBack = gc().BonusZoneActive() > 0 || gc().controls.tutorPart() > 0;
    if (activate == active_ || (activate && heldBack)) return;
    active_ = activate;
    gc().hazardClocks.DelayShots();
}

void Lava::Retreat() {
    active_ = false;
    sinking_ = true;
}

void Lava::UpdateLava() {
    if (speedMax_ == 0) return;
    const float heroHeight = gc().playerController->position().y;
    if (sinking_) {
        const float gap = gc().bonusZones.generateBonusSections() ? kLongestGap : kSafeGap;
        sinking_ = !SinkToward(heroHeight - gap);
    } else if (active_) {
        Rise(heroHeight);
    }
    Show();
}

Routine Lava::LowerBelow(float heroHeight) {
    const float target = std::max(heroHeight - kSafeGap, -kSafeGap);
    while (!SinkToward(target)) co_await EndOfFrame();
    Show();
}

void Lava::Rise(float heroHeight) {
    const float gap = heroHeight - height_;
    // With 1.5 tiles left the pace is (0.5 + 1) / 2 = 0.75, and at no gap it is 0.5.
    const float pace = gap < kMercyGap ? (gap / kMercyGap + 1) / 2 : 1;
    if (!gc().IsPowerupActive(Powerup::Freeze)) height_ += pace * speed_ * Time::delta();
    // Applies during a freeze too, so frozen lava is still dragged along behind a climbing hero.
    height_ = std::max(height_, heroHeight - kLongestGap);

    if (speed_ < speedMax_) {
        // The gain shrinks to 0 at 0.01425 * 30 = 0.4275 units a second; at a speed of 0.2 it is
        // about 0.0076.
        const float gain = kAcceleration - speed_ / kAccelerationTime;
        speed_ = std::min(speed_ + gain * Time::delta(), speedMax_);
    }
}

bool Lava::SinkToward(float target) {
    // Never lifts the lava: a height already below the target counts as arrived.
    if (height_ > target) height_ = std::max(height_ - kSinkingSpeed * Time::delta(), target);
    return height_ <= target;
}

void Lava::Show() {
    // Only the shown position is cut to hundredths. height_ keeps its fraction, or a rise of less
    // than 0.01 a step would never add up.
    gc().lava->setLocalPosition({gc().camera.position().x, std::trunc(height_ / kPixel) * kPixel});
}

}  // namespace vorl
