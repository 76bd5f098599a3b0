#pragma once

#include "framework/animation/animator2d.h"
#include "screens/screen.h"
#include "screens/widgets/block_coins_controller.h"

namespace vorl {

/// The coin counter that drops in from the screen's top edge, over a popup that takes coins.
struct PopupCoins {
    static constexpr float kParkedY = 40;
    static constexpr float kRestY = -12;

    /// It starts out parked.
    static SceneObject& Add(SceneObject& popup) {
        SceneObject& block = AddCoinsBlock(popup, {0, kParkedY}, anchor::kTop).object();
        block.rect().setPivot(anchor::kCenter);
        return block;
    }

    /// To just past its place, which both its arrival and its leaving go through.
    static void Dip(SceneObject& block, float seconds) {
        Animate(block).MoveTo({0, kRestY - kOvershoot}, seconds);
    }
    static void Settle(SceneObject& block, Easing easing) {
        Animate(block).MoveTo({0, kRestY}, 0.03f, easing);
    }
    static void Leave(SceneObject& block, Easing easing) {
        Animate(block).MoveTo({0, kParkedY}, 0.1f, easing);
    }
};

}  // namespace vorl
