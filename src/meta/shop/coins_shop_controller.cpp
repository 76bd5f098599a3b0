/*
 * Shows the coins list in a popup whose parts come and go in overlapping steps. Prepare picks the
 * balance to show, ShowContent opens the panel and then lets the counter drop while the list fades
 * in from under a black cover, and HideContent runs the reverse beside the base popup's own
 * closing. The list is active only between the reveal and the end of the closing fade.
 */
#include "meta/shop/coins_shop_controller.h"

#include "meta/shop/shop_resources_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/popups/popup_coins.h"

namespace vorl {
namespace {

constexpr float kCounterParkedY = 12;
constexpr float kListFadeTime = 0.1f;

void BuildCoinsShop(SceneObject& root) {
    auto& popup = root.Add<CoinsShopController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = kCardHeight + 38,
                              .titleKey = "str.tab.coins",
                              .onClose = Bind(popup, &CoinsShopController::btnClosePressed)});
    frame.title->object().setParent(&frame.right);

    SceneObject& area = AddBox(root, "Cards", {0, frame.bottom + kCardHeight / 2},
                               {kPopupContentWidth + 4, kCardHeight});
    popup.scrollResources = AddCoinsTab(area).object();
    popup.imageMask = AddLayer(area, "Cover").Add<Image>(nullptr, kBlack);
    // List and cover both start hidden, and DropCounterAndRevealList turns them on once the panel
    // has grown.
    popup.scrollResources->setActive(false);
    popup.imageMask->object().setActive(false);

    popup.blockCoins = PopupCoins::Add(root);
    popup.runCoins = AddRunCoins(root).object();
}

}  // namespace

// Just one of the two balances is used: over a run the HUD's coins are covered by runCoins, and
// elsewhere blockCoins waits at its parked height to drop in.
void CoinsShopController::Prepare() {
    blockCoins->rect().setY(kCounterParkedY);
    GameHudController* hud = screens().hud();
    blockCoins->setActive(!hud);
    if (hud) {
        hud->CoverCoins(*runCoins);
    } else {
        runCoins->setActive(false);
    }
}

Routine CoinsShopController::ShowContent() {
    co_await DimScreen();
    co_await GrowPanel();
    // Started without being awaited, so it plays while the blocks slide in. Touches come back only
    // after the slide.
    StartRoutine(DropCounterAndRevealList());
    co_await SlideBlocksIn();
    imageMask->object().setActive(false);
    screens().setTouchesEnabled(true);
}

Routine CoinsShopController::HideContent() {
    StartRoutine(CoverListAndLiftCounter());
    co_await Popup::HideContent();
}

Routine CoinsShopController::DropCounterAndRevealList() {
    PopupCoins::Dip(*blockCoins, 0.06f);
    co_await Seconds(0.06f);
    PopupCoins::Settle(*blockCoins, Easing::linear);
    scrollResources->setActive(true);
    imageMask->object().setActive(true);
    Animate(*imageMask).FadeTo(0, kListFadeTime);
}

Routine CoinsShopController::CoverListAndLiftCounter() {
    imageMask->object().setActive(true);
    // The list is switched off by the routine that follows the fade, when the cover is opaque, so
    // it is not seen to vanish.
    Animate(*imageMask).FadeTo(1, kListFadeTime, Easing::linear, RemoveImageMaskAndContent());
    PopupCoins::Dip(*blockCoins, 0.1f);
    co_await Seconds(0.1f);
    // Back to the height where Prepare parks it, once the dip of the same 0.1 seconds is over.
    Animate(*blockCoins).MoveTo({0, kCounterParkedY}, 0.1f);
}

Routine CoinsShopController::RemoveImageMaskAndContent() {
    scrollResources->setActive(false);
    imageMask->object().setActive(false);
    // Without a co_ keyword in its body this would not be a coroutine and would have no Routine to
    // return.
    co_return;
}

Template CoinsShopTemplate() {
    return {"CoinsShopController", BuildCoinsShop};
}

}  // namespace vorl
