#include "data/hub/tutorial_progress.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "framework/core/log.h"

namespace vorl {

TutorialStage TutorialProgress::tutorialStage() const {
    constexpr int kLast = static_cast<int>(TutorialStage::Complete);
    return static_cast<TutorialStage>(std::clamp(Saved::kTutorialStage.Get(), 0, kLast));
}

void TutorialProgress::setTutorialStage(TutorialStage stage) {
    Saved::kTutorialStage.Set(static_cast<int>(stage));
    // The save itself cannot be read while the game holds it.
    Log::Green(fmt::format("Tutorial stage: {}", NameOf(stage)));
    if (stage != TutorialStage::Complete) return;
    HubOf(*this).BankTutorialEarnings();
    HubOf(*this).ResetLocalOffer(false);
}

void TutorialProgress::RestartTutorial() {
    setTutorialStage(TutorialStage::Controls);
    Saved::kStoryStages.Set("0");
    Saved::kCoins.Set(0);
    Saved::kShields.Set(0);
    Saved::kRoulettePlays.Set(0);
    // The last lesson claims the first mission, which an earlier attempt may have used up.
    Preferences::DeleteKey(Saved::kMissionsInProgress.key);
    Preferences::DeleteKey(Saved::kCompletedMissions.key);
}

}  // namespace vorl
