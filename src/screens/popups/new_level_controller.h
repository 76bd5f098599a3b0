#pragma once

#include "screens/popups/popup.h"

namespace vorl {

class StarsEffectController;

/// Celebrates one new player level, while the hub's count-up waits.
class NewLevelController : public Popup {
public:
    NewLevelController() : Popup({.panelDelay = 0.8f, .openingSound = false}) {}

    /// The herald, which swoops in before the panel.
    Handle<SceneObject> eagleAnimation;
    Handle<StarsEffectController> starsEffect;
    Handle<TextFieldNew> lblLevelValue, lblRewardValue;

    void BtnClosePressed();

protected:
    void Prepare() override;
    Routine ShowContent() override;
    void OnBack() override { BtnClosePressed(); }
};

Template NewLevelTemplate();

}  // namespace vorl
