#pragma once

#include "framework/widgets/widgets.h"

namespace vorl {

/// Covers the screen while the store is busy.
inline Template LoadingOverlayTemplate() {
    return {"LoadingOverlay", [](SceneObject& root) {
                AddVeil(root, "ScreenMask", kBlack.WithAlpha(0.7f));
                AddPanel(root, "Plate", "ui/frame", {0, 0}, {36, 36}, theme::kStone);
                AddAnimation(root, "Spinner", "ui/spinner", {0, 0}, theme::kGold);
            }};
}

}  // namespace vorl
