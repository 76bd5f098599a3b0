#pragma once

namespace vorl {

class DataManager;
struct MaskFeature;

/// The odds and cooldowns of one run, which the hero's mask may bend.
struct RunTuning {
    /// The chance that a coin tile stays a coin, in an ordinary and in a bonus section.
    float coinChance = 0;
    float bonusCoinChance = 0;

    float powerupCooldown = 0;
    float powerupCooldownVar = 0;
    /// The weights of the four pickups.
    int powerupAddictChance = 0;
    int powerupFreezeChance = 0;
    int powerupMagnetChance = 0;
    int powerupScoreChance = 0;

    float zoneBonusCooldown = 0;
    float zoneBonusCooldownVar = 0;

    bool disableSnakes = false;
    bool disableMonkeys = false;

    /// The remote settings, with the active mask's features applied.
    static RunTuning Read(DataManager& dm);
    void Apply(const MaskFeature& feature);
};

}  // namespace vorl
