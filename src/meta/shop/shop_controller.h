#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// The shop in a popup of its own, which comes and goes without the usual animation. Its object
/// also carries the `ShopPanelController`.
class ShopController : public InstantPopup {
public:
    void BtnClosePressed() { object().Destroy(); }

protected:
    void Prepare() override { StartRoutine(DimScreen()); }
    void OnBack() override;
};

Template ShopTemplate();

}  // namespace vorl
