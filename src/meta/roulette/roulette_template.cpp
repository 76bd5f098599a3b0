/*
 * Builds the chest popup's object tree and fills in the handles of its RouletteController. The
 * frame comes before the contents, because the two panels that it returns hold most of them. The
 * wheel goes into a block of its own, which starts inactive, while the chest, the prize icon, the
 * description and the buttons share the panels. Later the controller works through the handles: it
 * tilts the arrow, lights the sector that won, fills the holders and changes captions.
 */
#include "meta/roulette/prize_icon.h"
#include "meta/roulette/roulette_controller.h"
#include "screens/popups/popup_coins.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/stars_effect_controller.h"
#include "screens/widgets/video_button.h"

namespace vorl {
namespace {

using Roulette = RouletteController;

/// The frame's title and close button suit both panels, whose top edges are at the same height.
constexpr float kFrameHeight = 174;
constexpr Vec2 kButtonSize{kPopupContentWidth, 24};
constexpr Vec2 kWheelScale{4.0f / 3};
constexpr float kContentRadius = 46;
constexpr float kArrowY = 75;
constexpr float kLampsPerSecond = 6;

void AddWheel(Roulette& popup) {
    SceneObject& block = AddBox(popup.object(), "BlockWheel");
    block.setActive(false);
    popup.blockWheelTransform = block;
    AddRays(block, {0, 0}, theme::kEmber, 3);

    SceneObject& wheel = AddBox(block, "Wheel");
    popup.wheelTransform = wheel;
    // The scale is set on the face, so it also enlarges the lamps and the sector lights, which are
    // its children. The spokes hang from the wheel itself and keep their contents at normal size.
    SceneObject& face = AddImage(wheel, "Face", "ui/wheel").object();
    face.setLocalScale(kWheelScale);
    AddAnimation(face, "Lamps", "ui/wheel_lamps", {0, 0}, kWhite, kLampsPerSecond);

    // Sector k covers the 45 degrees that start at k times 45, and its spoke points at the middle:
    // sector 2 has its light at 90 and its spoke at 112.5. Both lists must be filled in this
    // order, because the controller indexes the lights by WheelMotion::SectorAt and the holders by
    // the place in its list of prizes.
    for (int k = 0; k < WheelMotion::kSectorCount; ++k) {
        const float angle = WheelMotion::kSectorAngle * static_cast<float>(k);
        // The light starts clear. AnimateSector enables the Blink of the sector that won.
        SceneObject& light = AddImage(face, "Sector", "ui/wheel_sector", {0, 0}, kClear).object();
        light.setLocalAngle(angle);
        popup.wheelSectors.emplace_back(light.Add<Blink>(theme::kEmber.WithAlpha(0.7f)));

        SceneObject& spoke = AddBox(wheel, "Spoke");
        spoke.setLocalAngle(angle + WheelMotion::kSectorAngle / 2);
        popup.wheelSectorsContents.emplace_back(AddBox(spoke, "Holder", {0, kContentRadius}));
    }

    SceneObject& arrow = AddImage(block, "Arrow", "ui/wheel_pointer", {0, kArrowY}).object();
    // The arrow tilts about a point three quarters of the way up its picture, not about its
    // centre.
    arrow.rect().setPivot({0.5f, 0.75f});
    arrow.setLocalScale(kWheelScale);
    popup.arrowTransform = arrow;
}

/// The chest, and under its description a row of what it may hold.
SceneObject& AddChest(SceneObject& parent) {
    SceneObject& chest = AddBox(parent, "Chest");
    AddRays(chest, {0, 30}, theme::kGold, 0.8f);
    AddImage(chest, "Picture", "ui/chest_large_closed", {0, 40})
        .object()
        .setLocalScale(kWheelScale);
    AddImage(chest, "Coins", "ui/icon_coin_large", {-36, -37}, theme::kGold);
    AddImage(chest, "Box", "ui/prize_box", {0, -37});
    AddImage(chest, "Shield", "ui/prize_shields_1", {36, -37});
    return chest;
}

void BuildRoulette(SceneObject& root) {
    auto& popup = root.Add<Roulette>();
    popup.backdrop = AddVeil(root, "Backdrop", kClear);
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = kFrameHeight,
                              .titleKey = "str.chest",
                              .onClose = Bind(popup, &Roulette::BtnClosePressed)});
    popup.lblHeader = frame.title;
    popup.btnClose = frame.btnClose;
    AddWheel(popup);
    popup.blockCoinsTransform = PopupCoins::Add(root);

    popup.imageChestIcon = AddChest(frame.right);
    popup.imagePrizeIcon = AddPrizeIcon(frame.right, {0, 37});
    popup.lblDescription =
        AddLabel(frame.right, "Description", {.maxWidth = kPopupContentWidth, .wrap = true});
    popup.prizeFooter =
        AddImage(frame.left, "Footer", "ui/divider", {0, -5}, theme::kDarkStone).object();

    popup.btnClaim = AddButton(frame.right, "BtnClaim",
                               {.position = {0, -36},
                                .size = kButtonSize,
                                .key = "str.btn.claim",
                                .color = theme::kGreen,
                                .onClick = Bind(popup, &Roulette::BtnClaimPressed)});
    // One button serves two screens. It starts with the caption for opening, and OfferDoubling
    // replaces the caption and colour for the prize screen.
    popup.btnOpenDouble = AddVideoButton(frame.left, "BtnOpenDouble",
                                         {.position = {0, -67},
                                          .size = kButtonSize,
                                          .key = "str.btn.open",
                                          .onClick = Bind(popup, &Roulette::BtnOpenDoublePressed)});

    popup.starsEffect = AddStarsEffect(root, {0, 40}, {156, 110}, theme::kGold);
    popup.starsEffect->holeRect = {-26, -42, 52, 80};
    popup.tutorialMask = AddTutorialMask(root);
}

}  // namespace

Template RouletteTemplate() {
    return {"RouletteController", BuildRoulette};
}

}  // namespace vorl
