#pragma once

#include "screens/popups/popup.h"

namespace vorl {

class StarsEffectController;

/// Pays the daily coins, for every day since the last claim. Claiming is the only way out.
class DailyRewardController : public InstantPopup {
public:
    Handle<StarsEffectController> starsEffect;
    Handle<TextFieldNew> lblPrizeValue, lblDescription;
    Handle<SceneObject> blockCoinsTransform;

    void BtnClaimPressed();

protected:
    void Prepare() override;
    /// Played only by `Open`, which this popup does without.
    Routine ShowContent() override;

private:
    int rewardValue_ = 0;
};

Template DailyRewardTemplate();

}  // namespace vorl
