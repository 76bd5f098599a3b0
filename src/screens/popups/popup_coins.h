#pragma once

#include "framework/animation/animator2d.h"
#include "screens/screen.h"
#include "screens/widgets/block_coins_controller.h"

/// The coin counter that drops in from the screen's top edge, over a popup that takes coins.
namespace vorl::PopupCoins {

inline constexpr float kParkedY = 40;
inline constexpr float kRestY = -12;

/// It starts out parked.
inline SceneObject& Add(SceneObject& popup) {
    SceneObject& block = AddCoinsBlock(popup, {0, kParkedY}, anchor::kTop).object();
    block.rect().setPivot(anchor::kCenter);
    return block;
}

/// To just past its place, which both its arrival and its leaving go through.
inline void Dip(SceneObject& block, float seconds) {
    Animate(block).MoveTo({0, kRestY - kOvershoot}, seconds);
}
inline void Settle(SceneObject& block, Easing easing) {
    Animate(block).MoveTo({0, kRestY}, 0.03f, easing);
}
inline void Leave(SceneObject& block, Easing easing) {
    Animate(block).MoveTo({0, kParkedY}, 0.1f, easing);
}

}  // namespace vorl::PopupCoins
