#pragma once

#include "data/records/powerup.h"

namespace vorl {

/// The ten levels of each power-up but the shield. Asking about any other `Powerup` throws.
class PowerupUpgrades {
public:
    static constexpr int kMaxPowerupLevel = 10;

    /// From 1 to `kMaxPowerupLevel`, whatever was stored.
    int PowerupLevel(Powerup powerup) const;
    void SetPowerupLevel(Powerup powerup, int level);
    /// The coins for the next level.
    int PowerupUpgradeCost(Powerup powerup) const;
    /// At the present level: seconds, but a count for the coin addict.
    int PowerupEffect(Powerup powerup) const;

    int pwCoinAddictLevel() const { return PowerupLevel(Powerup::CoinAddict); }
    void setPwCoinAddictLevel(int level) { SetPowerupLevel(Powerup::CoinAddict, level); }
    int pwCoinAddictUpgradeCost() const { return PowerupUpgradeCost(Powerup::CoinAddict); }
    int pwCoinAddictEffect() const { return PowerupEffect(Powerup::CoinAddict); }

    int pwFreezeLevel() const { return PowerupLevel(Powerup::Freeze); }
    void setPwFreezeLevel(int level) { SetPowerupLevel(Powerup::Freeze, level); }
    int pwFreezeUpgradeCost() const { return PowerupUpgradeCost(Powerup::Freeze); }
    int pwFreezeEffect() const { return PowerupEffect(Powerup::Freeze); }

    int pwMagnetLevel() const { return PowerupLevel(Powerup::Magnet); }
    void setPwMagnetLevel(int level) { SetPowerupLevel(Powerup::Magnet, level); }
    int pwMagnetUpgradeCost() const { return PowerupUpgradeCost(Powerup::Magnet); }
    int pwMagnetEffect() const { return PowerupEffect(Powerup::Magnet); }

    int pwScoreBoosterLevel() const { return PowerupLevel(Powerup::ScoreBooster); }
    void setPwScoreBoosterLevel(int level) { SetPowerupLevel(Powerup::ScoreBooster, level); }
    int pwScoreBoosterUpgradeCost() const { return PowerupUpgradeCost(Powerup::ScoreBooster); }
    int pwScoreBoosterEffect() const { return PowerupEffect(Powerup::ScoreBooster); }
};

}  // namespace vorl
