/*
 * Keeps the power-up levels and looks up what each level costs and does. Every method goes through
 * `UpgradeOf`, which pairs a power-up's saved level with its two setting lists.
 */
#include "data/hub/powerup_upgrades.h"

#include <algorithm>
#include <stdexcept>

#include "data/r_settings.h"
#include "data/saved.h"

namespace vorl {
namespace {

struct Upgrade {
    Saved::Int level;
    RSettings::Key costs;
    RSettings::Key effects;
};

Upgrade UpgradeOf(Powerup powerup) {
    using R = RSettings;
    switch (powerup) {
        case Powerup::CoinAddict:
            return {Saved::kCoinAddictLevel, R::UpgradeCoinAddictCost, R::CoinAddictEffect};
        case Powerup::Freeze: return {Saved::kFreezeLevel, R::UpgradeFreezeCost, R::FreezeDuration};
        case Powerup::Magnet: return {Saved::kMagnetLevel, R::UpgradeMagnetCost, R::MagnetDuration};
        case Powerup::ScoreBooster:
            return {Saved::kScoreBoosterLevel, R::UpgradeScoreBoosterCost, R::ScoreBoosterDuration};
        // Reached from the setter too, before anything is saved.
        default: throw std::invalid_argument("that power-up has no levels");
    }
}

}  // namespace

int PowerupUpgrades::PowerupLevel(Powerup powerup) const {
    // The limits apply on reading: a stored 0 reads as 1, and a stored 14 as 10.
    return std::clamp(UpgradeOf(powerup).level.Get(), 1, kMaxPowerupLevel);
}

void PowerupUpgrades::SetPowerupLevel(Powerup powerup, int level) {
    // Saved as given, without the clamp.
    UpgradeOf(powerup).level.Set(level);
}

int PowerupUpgrades::PowerupUpgradeCost(Powerup powerup) const {
    // Levels count from 1 and entries from 0, so level 3 reads entry 2.
    return RSettings::GetInt(UpgradeOf(powerup).costs, PowerupLevel(powerup) - 1, true);
}

int PowerupUpgrades::PowerupEffect(Powerup powerup) const {
    return RSettings::GetInt(UpgradeOf(powerup).effects, PowerupLevel(powerup) - 1, true);
}

}  // namespace vorl
