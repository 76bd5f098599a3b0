#pragma once

#include "data/records/powerup.h"
#include "engine/core/call_site.h"

namespace vorl {

/// What a run asks of the HUD that shows it. The HUD hands itself to `GameController::setHud`.
class RunHud {
public:
    virtual void ShowHeader() = 0;
    /// Steps 4 to 1 show a hint and then give the run its input back; step 0 ends the lesson.
    virtual void ShowTutorial(int stepIndex) = 0;
    virtual void ActivatePowerup(Powerup powerup) = 0;
    /// The shield button stops taking touches, until the HUD sees the cooldown end.
    virtual void BlockShieldButton() = 0;

protected:
    ~RunHud() = default;
};

/// What a run asks of the screen manager. The run looks for a component of this type on the scene.
class RunScreens {
public:
    /// `caller` is kept, so that a gate that stays closed can be traced to whoever closed it.
    virtual void setTouchesEnabled(bool enabled, CallSite caller = CallSite::Here()) = 0;
    virtual void ShowSaveGame() = 0;
    virtual void ShowStageDefeat() = 0;
    virtual void ShowStageResults() = 0;

protected:
    ~RunScreens() = default;
};

}  // namespace vorl
