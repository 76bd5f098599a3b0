#include "meta/shop/shop_front.h"

#include "engine/ui/canvas.h"
#include "meta/shop/shop_panel_controller.h"

namespace vorl {
namespace {

constexpr float kAwningHeight = 16;
constexpr float kGapAbovePanel = 3;
constexpr Vec2 kSignSize{112, 28};

/// Shows its only child while there is room for it.
class SignHolder : public Component {
    void OnEnable() override { OnRectResized(); }
    void OnRectResized() override {
        object().child(0).setActive(object().rect().height() >= kSignSize.y + 4);
    }
};

}  // namespace

void AddShopFront(SceneObject& page) {
    SceneObject& front = AddLayer(page, "ShopFront");
    front.rect().Stretch({0, kShopPanelHeight + kGapAbovePanel}, {0, 2});
    front.Add<ClipRect>();

    Image& wall = AddPanel(front, "Wall", "ui/shop_wall", {0, 0}, {0, 0}, kWhite);
    wall.tiled = true;
    wall.object().rect().Stretch({0, kAwningHeight});
    Image& awning =
        AddPanel(front, "Awning", "ui/shop_awning", {0, 0}, {208, kAwningHeight}, kWhite);
    awning.tiled = true;
    awning.object().rect().setAnchor(anchor::kBottom).setPivot(anchor::kBottom);

    SceneObject& holder = AddLayer(wall.object(), "SignHolder");
    SceneObject& sign =
        AddPanel(holder, "Sign", "ui/frame", {0, 0}, kSignSize, theme::kGold).object();
    AddImage(sign, "Mask", "ui/icon_mask", {-44, 0}, theme::kViolet);
    AddImage(sign, "Shield", "ui/icon_shield", {44, 0}, theme::kTeal);
    AddLabel(sign, "Name",
             {.key = "str.tab.shop",
              .size = TextFontSize::Medium,
              .color = theme::kGold,
              .maxWidth = 72});
    holder.Add<SignHolder>();
}

}  // namespace vorl
