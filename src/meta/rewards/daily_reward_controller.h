#pragma once

#include "data/hub/wallet.h"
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
    // What the popup shows, what the claim pays and the day that it stores come from the one
    // reading of the clock that opened it, however the clock moves before the tap.
    Wallet::DailyGift gift_;
    int rewardValue_ = 0;
};

Template DailyRewardTemplate();

}  // namespace vorl
