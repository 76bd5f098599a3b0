#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// A popup that sells one store product, and closes by itself when there is no more to sell.
class OfferPopup : public AfterRunPopup {
public:
    void BtnExitPressed() { ClosePopup(); }
    /// Safe at any moment: during the opening it waits for the end of that, and it closes only
    /// once.
    void ClosePopup();

protected:
    OfferPopup() : AfterRunPopup({.stopsSounds = true}) {}

    Routine ShowContent() override;
    void OnBack() override { ClosePopup(); }

private:
    bool opened_ = false;
    bool closeWanted_ = false;
};

/// The wares, in a sunburst, at `y` from the block's centre.
void AddOfferPicture(SceneObject& block, float y, std::string_view sprite, Color color, Color glow);

}  // namespace vorl
