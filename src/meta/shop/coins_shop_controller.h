#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// The coins list in a popup, for a player who is short of coins away from the shop. It stays open
/// after a purchase.
class CoinsShopController : public Popup {
public:
    CoinsShopController() : Popup({.parkedX = 220}) {}

    Handle<SceneObject> scrollResources;
    /// Covers the list, to fade it in and out.
    Handle<Image> imageMask;
    /// The balance, which drops in from the top of the screen.
    Handle<SceneObject> blockCoins;
    /// The balance over a run, which stands in for the HUD's.
    Handle<SceneObject> runCoins;

    void btnClosePressed() { HideContentAndClose(); }

protected:
    void Prepare() override;
    Routine ShowContent() override;
    Routine HideContent() override;
    void OnBack() override { btnClosePressed(); }

private:
    Routine DropCounterAndRevealList();
    Routine CoverListAndLiftCounter();
    Routine RemoveImageMaskAndContent();
};

Template CoinsShopTemplate();

}  // namespace vorl
