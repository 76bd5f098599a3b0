#pragma once

#include "data/records/tutorial_stage.h"

namespace vorl {

/// How far the player is in the tutorial, which is either complete or starts over at each launch.
class TutorialProgress {
public:
    TutorialStage tutorialStage() const;
    /// `Complete` also banks the tutorial's coins and shields, and starts the local offers.
    void setTutorialStage(TutorialStage stage);
    bool tutorialComplete() const { return tutorialStage() == TutorialStage::Complete; }

    /// The next story run replays the controls lesson. Not saved.
    bool showTutorial() const { return showTutorial_; }
    void setShowTutorial(bool show) { showTutorial_ = show; }

protected:
    /// Forgets all that the lessons depend on.
    void RestartTutorial();

private:
    bool showTutorial_ = false;
};

}  // namespace vorl
