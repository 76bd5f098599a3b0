#include "meta/shop/shop_front.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "meta/shop/shop_panel_controller.h"

namespace vorl {
namespace {

constexpr float kAwningHeight = 16;
constexpr float kGapAbovePanel = 3;
constexpr Vec2 kSignSize{112, 28};
/// Its frame around a line of medium text and the icons beside it.
constexpr float kLeastSignHeight = 18;
constexpr float kSignMargin = 2;
/// The icons stand near the sign's ends, and its name keeps the room of a blank from them.
constexpr float kSignIconX = 46;
constexpr float kSignNameWidth = 68;

/// Fits its only child, the sign, to the wall: full height where there is room, lower on a short
/// wall, and hidden where not even a low one fits.
class SignHolder : public Component {
    void OnEnable() override { OnRectResized(); }
    void OnRectResized() override {
        SceneObject& sign = object().child(0);
        const float height =
            std::min(kSignSize.y, std::floor(object().rect().height() - 2 * kSignMargin));
        sign.setActive(height >= kLeastSignHeight);
        if (sign.activeSelf()) sign.rect().setSizeDelta({kSignSize.x, height});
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
    AddImage(sign, "Mask", "ui/icon_mask", {-kSignIconX, 0}, theme::kViolet);
    AddImage(sign, "Shield", "ui/icon_shield", {kSignIconX, 0}, theme::kTeal);
    AddLabel(sign, "Name",
             {.key = "str.tab.shop",
              .size = TextFontSize::Medium,
              .color = theme::kGold,
              .maxWidth = kSignNameWidth});
    holder.Add<SignHolder>();
}

}  // namespace vorl
