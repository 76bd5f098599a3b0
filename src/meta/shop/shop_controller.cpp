#include "meta/shop/shop_controller.h"

#include "meta/shop/shop_panel_controller.h"

namespace vorl {
namespace {

void BuildShop(SceneObject& root) {
    auto& popup = root.Add<ShopController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = kShopPanelHeight + 38,
                              .titleKey = "str.tab.shop",
                              .onClose = Bind(popup, &ShopController::BtnClosePressed)});
    // The popup's tab bar has no room to share with the special offer's button, which stands
    // across the title from the close button instead.
    const Vec2 close = frame.btnClose->object().rect().anchoredPosition();
    AddShopPanel(root,
                 AddBox(root, "Shop", {0, frame.bottom + kShopPanelHeight / 2 - 2},
                        {kPopupContentWidth + 4, kShopPanelHeight}),
                 nullptr, &AddBox(frame.left, "OfferPlace", {-close.x, close.y}));
}

}  // namespace

void ShopController::OnBack() {
    if (dm().tutorialComplete()) BtnClosePressed();
}

Template ShopTemplate() {
    return {"ShopController", BuildShop};
}

}  // namespace vorl
