/*
 * Copies the settings of a run out of `DataManager` into a plain value, then lets each feature of
 * the active mask scale its odds and cooldowns or switch an enemy off.
 */
#include "level/run/run_tuning.h"

#include "data/data_manager.h"

namespace vorl {

RunTuning RunTuning::Read(DataManager& dm) {
    RunTuning tuning{
        .coinChance = dm.coinChance(),
        .bonusCoinChance = dm.bonusCoinChance(),
        .powerupCooldown = dm.powerupCooldown(),
        .powerupCooldownVar = dm.powerupCooldownVar(),
        .powerupAddictChance = dm.powerupAddictChance(),
        .powerupFreezeChance = dm.powerupFreezeChance(),
        .powerupMagnetChance = dm.powerupMagnetChance(),
        .powerupScoreChance = dm.powerupScoreChance(),
        .zoneBonusCooldown = dm.zoneBonusCooldown(),
        .zoneBonusCooldownVar = dm.zoneBonusCooldownVar(),
    };
    // Features compound: two of 10 percent on the same odds give 1.1 * 1.1 = 1.21 times, not 1.2.
    for (const MaskFeature& feature : dm.MaskFeatures(dm.activeMaskIndex())) tuning.Apply(feature);
    return tuning;
}

void RunTuning::Apply(const MaskFeature& feature) {
    // `value` is a percentage: 25 gives a `more` of 1.25 and a `sooner` of 0.75.
    const float share = static_cast<float>(feature.value) / 100;
    const float more = 1 + share;
    const float sooner = 1 - share;
    // Weights are whole numbers and the fraction is dropped, so 25 percent turns 10 into 12 but
    // leaves 3 at 3. The cooldown is shared, so favouring one pickup brings all four sooner.
    const auto favour = [&](int& chance) {
        chance = static_cast<int>(static_cast<float>(chance) * more);
        powerupCooldown *= sooner;
        powerupCooldownVar *= sooner;
    };

    switch (feature.type) {
        case MaskFeatureType::MoreCoins:
            coinChance *= more;
            bonusCoinChance *= more;
            break;
        case MaskFeatureType::MoreAddicts: favour(powerupAddictChance); break;
        case MaskFeatureType::MoreFreezes: favour(powerupFreezeChance); break;
        case MaskFeatureType::MoreMagnets: favour(powerupMagnetChance); break;
        case MaskFeatureType::MoreBoosters: favour(powerupScoreChance); break;
        case MaskFeatureType::MoreBonusSections:
            zoneBonusCooldown *= sooner;
            zoneBonusCooldownVar *= sooner;
            break;
        case MaskFeatureType::NoSnakes: disableSnakes = true; break;
        case MaskFeatureType::NoMonkeys: disableMonkeys = true; break;
        case MaskFeatureType::None: break;
    }
}

}  // namespace vorl
