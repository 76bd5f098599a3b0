/*
 * Charges coins, confirms purchases with a bump and a sparkle, and resets the scroll position for
 * the shop's tabs.
 */
#include "meta/shop/shop_tab.h"

#include "data/hub/wallet.h"
#include "framework/animation/animator2d.h"
#include "screens/widgets/stars_effect_controller.h"

namespace vorl {
namespace {

constexpr float kBumpScale = 1.1f;
constexpr float kBumpTime = 0.1f;

}  // namespace

bool ChargeOrShowCoins(int price) {
    if (wallet().ChangeCoinsCountBy(-price, true)) return true;
    GameStateController::instance()->ShowCoinsShop(false);
    return false;
}

void ShopTab::AnimateBlockIcon(const ShopCard& card) {
    card.starsEffect->ActivateEmitter();
    SceneObject& icon = card.icon->object();
    // Both sizes are absolute, so quick repeats do not add up to a larger icon.
    Animate(icon).ScaleTo(kBumpScale, kBumpTime, Easing::easeOut, ScaleIconBack(icon));
}

Routine ShopTab::ScaleIconBack(Handle<SceneObject> icon) {
    Animate(*icon).ScaleTo(1, kBumpTime, Easing::easeIn);
    co_return;
}

void ShopTab::ScrollRowTo(float x) const {
    // A fling still under way would carry the row off `x` again.
    object().Get<ScrollView>().StopMovement();
    contentTransform->rect().setAnchoredPosition({x, 0});
}

}  // namespace vorl
