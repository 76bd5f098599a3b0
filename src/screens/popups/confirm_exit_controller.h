#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// Asks whether to leave the running stage. Leaving after the first dash counts as a lost stage.
class ConfirmExitController : public Popup {
public:
    ConfirmExitController() : Popup({.stopsSounds = true}) {}

    void BtnPlayOnPressed();
    void BtnExitPressed();

protected:
    void OnBack() override { BtnPlayOnPressed(); }
};

Template ConfirmExitTemplate();

}  // namespace vorl
