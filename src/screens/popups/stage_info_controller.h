#pragma once

#include "screens/popups/popup.h"

namespace vorl {

class VideoButton;

/// Stands before a story stage: its stars so far, its all-dots prize, and a last chance to buy a
/// shield. It appears and goes without an animation.
class StageInfoController : public InstantPopup {
public:
    std::vector<Handle<Image>> stars;
    Handle<TextFieldNew> lblStage;
    Handle<TextFieldNew> lblBonusSpinDescription;
    Handle<TextFieldNew> lblShieldsCount;
    Handle<TextFieldNew> lblShieldDescription;
    Handle<SceneObject> imageShield;
    Handle<VideoButton> btnBuyShield;

    void BtnClosePressed();
    void BtnPlayPressed();
    void BtnBuyShieldPressed();
    void AdPlaceFinished(bool finished);

protected:
    void Prepare() override;
    Routine HideContent() override;
    void OnBack() override { BtnClosePressed(); }

private:
    void UpdateBtnBuySield();
    void IncrementShields();

    /// The buy button offers a video, and not its price.
    bool videoAvailable_ = false;
};

Template StageInfoTemplate();

}  // namespace vorl
