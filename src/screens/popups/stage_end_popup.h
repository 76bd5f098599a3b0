#pragma once

#include "screens/popups/popup.h"

namespace vorl {

class FrameAnimator;
class VideoButton;

/// What the stage-won and stage-lost popups share: the stage's number, the way out to the hub, and
/// a chest that holds one spin of the roulette.
class StageEndPopup : public Popup {
public:
    Handle<TextFieldNew> lblStage;
    Handle<PushButton> btnExit;
    Handle<VideoButton> btnVideo;
    Handle<FrameAnimator> chest;

    virtual void BtnExitPressed() = 0;
    virtual void BtnVideoPressed();
    void AdPlaceFinished(bool finished);

protected:
    StageEndPopup() : Popup({.stopsSounds = true}) {}

    void Prepare() override;
    void OpenChest();

private:
    bool chestIsFree_ = false;
};

/// The frame with the title and "BtnExit" at its top, and "BtnVideo" over the room for one more
/// button.
PopupFrame AddStageEndFrame(StageEndPopup& popup, float height);

/// Adds that last button, as a block of its own.
PushButton& AddLeadingButton(StageEndPopup& popup, const PopupFrame& frame, std::string name,
                             ButtonOptions options);

/// Three empty places in an arch, left to right.
std::vector<Handle<Image>> AddStarPlaces(SceneObject& parent, Vec2 position);

}  // namespace vorl
