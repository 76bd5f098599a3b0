#pragma once

#include "screens/popups/stage_end_popup.h"

namespace vorl {

/// The stage-lost popup. It shows the energy that the try has cost, offers the chest, and leads to
/// a replay or the hub.
class StageDefeatController : public StageEndPopup {
public:
    /// Either may be empty.
    Handle<TextFieldNew> lblEnergyCount;
    Handle<SceneObject> imageEnergy;
    Template lostEnergyEffectTemplate;
    Handle<PushButton> btnRestart;

    void BtnExitPressed() override;
    void BtnReplayPressed();
    void TextFieldReplayDidResized() const { btnRestart->CenterCaptionBesideIcon(); }

protected:
    void OnEnable() override;
    void Prepare() override;
    Routine ShowContent() override;
    void OnBack() override { BtnExitPressed(); }

private:
    void AnimateLostEnergy();
    void UpdateEnergyCount();
    void Leave(std::function<void()> action);
};

Template StageDefeatTemplate();

}  // namespace vorl
