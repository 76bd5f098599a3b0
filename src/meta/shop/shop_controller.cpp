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
    AddShopPanel(root, AddBox(root, "Shop", {0, frame.bottom + kShopPanelHeight / 2 - 2},
                              {kPopupContentWidth + 4, kShopPanelHeight}));
}

}  // namespace

void ShopController::OnBack() {
    if (dm().tutorialComplete()) BtnClosePressed();
}

Template ShopTemplate() {
    return {"ShopController", BuildShop};
}

}  // namespace vorl
