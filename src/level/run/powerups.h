#pragma once

#include <array>
#include <cstddef>

#include "data/records/powerup.h"
#include "engine/core/timer.h"
#include "level/run/run_part.h"

namespace vorl {

/// The running power-ups with their side effects, and the timer that sends the next pickup.
class Powerups : public RunPart {
public:
    using RunPart::RunPart;

    /// The pickup that waits for the level builder to place it.
    Powerup addPowerup = Powerup::Undefined;
    /// Dots that the level builder has yet to turn into coins.
    int dotsToCoinsCount = 0;

    void Start();
    /// Counts the shield's cooldown and the running power-ups down.
    void Update();

    bool IsPowerupActive(Powerup powerup) const;
    float PowerupValue(Powerup powerup) const;
    float shieldCooldown() const { return shieldCooldown_.left; }

    void ActivatePowerup(Powerup powerup, bool activate, float pwOffsetY);
    void RemoveAllPowerups();
    /// Spends a shield from the player's stock, or blinks the hero when none can be had.
    void RequestShield();
    void ChangeDotsToCoinsFromPosition(float fromPositionY);

    /// Stands still while a picked-up power-up runs, and once it has fired until it is reset.
    void UpdatePickupTimer();
    void AddPowerup();
    void ResetPowerupTimer();

private:
    struct Clock {
        float duration = 0;
        Countdown time;
    };

    Clock& clock(Powerup powerup) { return clocks_.at(static_cast<std::size_t>(powerup)); }
    const Clock& clock(Powerup powerup) const {
        return clocks_.at(static_cast<std::size_t>(powerup));
    }
    void Begin(Powerup powerup, float height);
    void End(Powerup powerup);
    bool SpendShield() const;
    void StartShieldCooldown();
    std::size_t zonePaletteEntry() const;

    std::array<Clock, static_cast<std::size_t>(Powerup::Count)> clocks_;
    Countdown shieldCooldown_;
    Countdown nextPickup_;
};

}  // namespace vorl
