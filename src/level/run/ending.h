#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "level/run/run_part.h"

namespace vorl {

class PlayerController;
class RunScreens;

/// How a run ends, or goes on: the checkpoint, death, the revive and the exit.
class Ending : public RunPart {
public:
    using RunPart::RunPart;

    bool usedRevive() const { return usedRevive_; }
    /// From a death until the hero is back, and for good from the exit on.
    bool ended() const { return ended_; }

    void SavePrevPosition(PlayerController& pk) const;

    void ProcessPlayerDeath(SceneObject* killer);
    void ShowSaveDialog() const;
    void ShowDefeatPopup() const;
    void SaveGame();
    Routine ResetLavaAndResurectPlayer();

    void ProcessStageCompleted();
    void StageCompleted();

    void SaveGameResults();
    void ProcessScorePosting(bool /*success*/) {}

private:
    void StopPlay(Color blink);
    void PauseFor(void (RunScreens::*popup)()) const;
    void ClearHazardsAroundHero();

    Handle<SceneObject> playerKiller_;
    bool usedRevive_ = false;
    bool ended_ = false;
    bool booked_ = false;
};

}  // namespace vorl
