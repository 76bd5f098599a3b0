#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// Asks the player to turn reminders on.
class AskNotifController : public Popup {
public:
    void BtnConfirmPressed();
    /// A refusal is for good, unless the remote settings name a delay after which to ask again.
    void BtnClosePressed();

protected:
    void OnBack() override { BtnClosePressed(); }
};

/// Asks the player to rate the game. One yes ends the asking, whatever becomes of the review.
class RateUsController : public Popup {
public:
    void BtnConfirmPressed();
    void BtnClosePressed() { HideContentAndClose(); }

protected:
    void OnBack() override { BtnClosePressed(); }
};

Template AskNotifTemplate();
Template RateUsTemplate();

}  // namespace vorl
