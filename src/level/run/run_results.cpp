/*
 * Writes the outcome of a run into `DataManager`, whose counters and flags are the state shared
 * here. `BookRun` settles scores, missions and mask unlocks for arcade and stage runs alike, and
 * `BookStageWon` adds what a victory earns. For a won stage `BookRun` has to go first, because it
 * clears the dots animation flag that the prize step may set.
 */
#include "level/run/run_results.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/plugin_manager.h"

namespace vorl {
namespace {

bool SomeMaskUnlocksAt(DataManager& dm, int level) {
    for (int mask = 0; mask < dm.masksCount(); ++mask) {
        if (dm.MaskUnlockLevel(mask) == level) return true;
    }
    return false;
}

bool AllDotsCollected(const DataManager& dm) {
    return dm.stageDotsCollected() == dm.stageDotsAll();
}

// A stage pays its prize once: the mark set at the end turns later wins away at the first line. A
// win short of all dots leaves the mark unset, so a later one can still earn the prize.
void GrantAllDotsPrize(DataManager& dm) {
    if (dm.StageSpinGained(dm.activeStage())) return;
    dm.setAnimateDotsProgress(true);
    if (!AllDotsCollected(dm)) return;

    if (dm.prizeIndex() == DataManager::kShieldPrize) dm.setPwShieldsCount(dm.pwShieldsCount() + 1);
    if (dm.prizeIndex() == DataManager::kCoinsPrize)
        dm.ChangeCoinsCountBy(dm.allDotsReward(), false);
    dm.SetStageSpinGained(dm.activeStage());
}

}  // namespace

void BookRun(DataManager& dm) {
    const bool arcade = dm.activeStage() < 0;
    const int score = dm.currentScore();
    // Energy is always full today, so this and the energy of a won stage pay back nothing.
    if (!arcade && !dm.energyUsed()) dm.setEnergyCount(dm.energyCount() + 1);

    // Saved before the update below, so that the old record remains to compare with.
    dm.setPrevBestScore(dm.bestScore());
    if (arcade && score > dm.bestScore()) {
        dm.setBestScore(score);
        PluginManager::Instance()->ReportScore(score);
    }
    dm.setPrevAllScore(dm.allScore());
    dm.setAllScore(dm.prevAllScore() + score);
    dm.setAnimateDotsProgress(false);

    if (arcade) dm.IncrementMissionProgress(MissionType::GainPoints, score);
    dm.IncrementMissionProgress(MissionType::CollectDots, dm.stageDotsCollected());
    dm.IncrementMissionProgress(MissionType::CollectStars, dm.stageStarsCollected());

    // A guard for masks that unlock with a level: each one's unlock level is 0 today.
    for (int level = dm.playerPrevLevel() + 1; level <= dm.playerLevel(); ++level) {
        // Two masks with the same unlock level add just one here. Going from level 3 to 5 checks 4
        // and 5.
        if (SomeMaskUnlocksAt(dm, level)) dm.setMasksToUnlock(dm.masksToUnlock() + 1);
    }
}

void BookStageWon(DataManager& dm, bool usedRevive) {
    // Read now, since the flag is cleared at the end of this method.
    const bool lessonReplay = dm.showTutorial();
    const int stageNumber = dm.activeStage() + 1;
    if (!lessonReplay) dm.setEnergyCount(dm.energyCount() + 1);
    dm.StageCompleted(dm.activeStage(), dm.stageStarsCollected());

    // The tutorial's next lesson needs the first stage's prize.
    if (dm.tutorialStage() == TutorialStage::Roulette) dm.setStageDotsCollected(dm.stageDotsAll());
    GrantAllDotsPrize(dm);

    if (!lessonReplay) {
        if (AllDotsCollected(dm)) dm.IncrementMissionProgress(MissionType::CollectAllDots, 1);
        dm.IncrementMissionProgress(MissionType::CompleteStage, stageNumber);
        if (!usedRevive)
            dm.IncrementMissionProgress(MissionType::CompleteStageNoRevive, stageNumber);
    }
    // The number is padded to four digits, so stage index 6 logs as 0007.
    AnalyticsManager::Instance()->LogGameEvent(
        fmt::format("{}{:04}", AnalyticsKeys::stage_finished, stageNumber));
    dm.setShowTutorial(false);
}

}  // namespace vorl
