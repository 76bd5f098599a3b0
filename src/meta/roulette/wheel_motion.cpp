/*
 * Simulates the prize wheel as a speed that turns an angle, and leaves sound and drawing to the
 * caller. Spin starts a run at full speed, SlowDown uses up the cooldown and then lets the speed
 * decay, and Step turns the wheel, tilts the arrow on the pegs and reports ticks and the stop. A
 * spin comes to its end only if both SlowDown and Step keep being called.
 */
#include "meta/roulette/wheel_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"

namespace vorl {
namespace {

constexpr float kFullSpeed = 13;
constexpr float kStopSpeed = 0.1f;
constexpr float kKickSpeed = -0.15f;
/// Speeds and their decay are given for this many beats a second.
constexpr float kBeats = 60;
constexpr float kDecay = 0.98f;

constexpr float kShortestCooldown = 1.48f;
/// At full speed, about the time of one sector.
constexpr float kCooldownPerSector = 0.06f;

/// Degrees past a sector's border for which its peg holds the arrow.
constexpr float kPegBand = 8;
constexpr float kFullTilt = 40;
constexpr float kArrowFallSpeed = 600;

}  // namespace

float WheelMotion::DrawCooldown(int winChances) {
    if (Random::Range(0, 100) < winChances) {
        // A favoured spin runs at full speed for 3 * 0.06 + 1.48 = 1.66 seconds, or for 1.90 with
        // 7.
        const float sectors = Random::Range(0, 2) == 0 ? 3 : 7;
        return sectors * kCooldownPerSector + kShortestCooldown;
    }
    return Random::Value() * kSectorCount * kCooldownPerSector + kShortestCooldown;
}

int WheelMotion::SectorAt(float angle) {
    // At angle 100, past is 261 and then 262, which gives sector 5. At angle 0 it is 361, which
    // gives 8, and that wraps to sector 0.
    float past = 361 - (angle - 360 * std::floor(angle / 360));
    if (past < 359) past += 1;
    const int sector = static_cast<int>(past) / static_cast<int>(kSectorAngle);
    return sector < kSectorCount ? sector : 0;
}

void WheelMotion::Spin(float cooldown) {
    // Starting from the same angle each time lets the cooldown steer the wheel to a sector.
    wheelRotation_ = 0;
    lastTurn_ = 0;
    wheelSpeed_ = kFullSpeed;
    wheelSpeedCooldown_ = cooldown;
    arrowTag_ = false;
    rotateWheel_ = true;
}

void WheelMotion::SlowDown(float elapsed) {
    if (wheelSpeedCooldown_ > 0) wheelSpeedCooldown_ -= elapsed;
    if (wheelSpeedCooldown_ <= 0) wheelSpeed_ *= std::pow(kDecay, kBeats * elapsed);
}

WheelMotion::Events WheelMotion::Step(float elapsed) {
    Events events;
    if (!rotateWheel_) {
        RelaxArrow(elapsed);
        return events;
    }
    lastTurn_ = elapsed * wheelSpeed_ * kBeats;
    wheelRotation_ = std::fmod(wheelRotation_ - lastTurn_, 360.0f);

    float pegPhase = -wheelRotation_;
    while (pegPhase > kSectorAngle) pegPhase -= kSectorAngle;
    if (pegPhase >= 0 && pegPhase <= kPegBand) {
        arrowTilt_ = kFullTilt * pegPhase / kPegBand;
        if (wheelSpeed_ > 0) arrowTag_ = true;
    } else {
        RelaxArrow(elapsed);
        events.tick = std::exchange(arrowTag_, false);
    }

    if (std::abs(wheelSpeed_) >= kStopSpeed) return events;
    // At half tilt the speed becomes -0.225. The tag is set only at positive speed, so the wheel
    // rebounds once at most and then stops.
    if (std::exchange(arrowTag_, false)) {
        wheelSpeed_ = (arrowTilt_ / kFullTilt + 1) * kKickSpeed;  // The arrow pushes the peg back.
    } else {
        rotateWheel_ = false;
        events.stopped = true;
    }
    return events;
}

void WheelMotion::RelaxArrow(float elapsed) {
    arrowTilt_ = std::max(arrowTilt_ - kArrowFallSpeed * elapsed, 0.0f);
}

}  // namespace vorl
