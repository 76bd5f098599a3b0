/*
 * Shows a prize as one of three pictures and plays its unveiling. Show fills the picture that
 * suits the prize, remembers it in prize_ and leaves either that picture or the closed box in
 * view. For a boxed prize BurstBox takes the box away and PopOut then brings in the remembered
 * picture, so Show must have run first.
 */
#include "meta/roulette/prize_icon.h"

#include <algorithm>
#include <array>

#include "engine/resources/resources.h"
#include "framework/animation/animator2d.h"
#include "meta/roulette/prizes.h"
#include "screens/screen.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/ui_mask_controller.h"

namespace vorl {
namespace {

constexpr float kItemScale = 5.0f / 3;
constexpr float kSwollen = 1.1f;
constexpr float kShrunk = 0.5f;
/// The amounts from which the next larger heap of coins is shown.
constexpr std::array kHeapSteps{25, 100, 250, 400, 500};

Image& AddItem(SceneObject& holder) {
    Image& image = AddImage(holder, "Picture", "ui/prize_box");
    image.object().setLocalScale(Vec2(kItemScale));
    return image;
}

}  // namespace

void PrizeIcon::Show(RouletteSectorInfo prize, bool inBox) {
    const bool isMask = prize.type == RouletteContentType::Prize;
    auto& mask = itemImage->object().Get<UIMaskController>();
    // Set both ways at each call, because the same image serves the next prize: a mask shown
    // earlier must not stay on over energy or shields.
    mask.setEnabled(isMask);
    mask.AnimateMask(isMask);

    if (prize.type == RouletteContentType::Coins) {
        const int amount = PrizeAmount(dm(), prize);
        // Counts the steps that the amount has reached, which is the number of the sprite: 24
        // gives 0, 25 gives 1, 250 gives 3, and 500 or more gives 5. A new step therefore needs
        // one more "ui/pack_" sprite.
        const auto heap = std::ranges::upper_bound(kHeapSteps, amount) - kHeapSteps.begin();
        coinsHeap->sprite = Resources::GetSprite(fmt::format("ui/pack_{}", heap));
        coinsAmount->setText(fmt::format("@{}", amount));
        prize_ = coins;
    } else {
        itemImage->sprite = ItemSprite(prize);
        itemImage->FitRectToSprite();
        prize_ = item;
    }

    // BurstBox leaves the box hidden at half its size, so scales and visibility are both put back
    // before the icon is used again.
    for (SceneObject* picture : {coins, item, box}) {
        picture->setLocalScale({1, 1});
        picture->setActive(picture == (inBox ? box : prize_));
    }
}

Routine PrizeIcon::BurstBox() {
    co_await Seconds(0.1f);
    Animate(*box).ScaleTo(kSwollen, 0.1f);
    co_await Seconds(0.1f);
    Animate(*box).ScaleTo(kShrunk, 0.2f);
    Flash();
    co_await Seconds(0.2f);
    // Stopped before the box is hidden, so that a leftover of the shrinking cannot change the
    // scale that a later Show resets.
    Animate(*box).StopAllAnimations();
    box->setActive(false);
}

Routine PrizeIcon::PopOut() {
    prize_->setActive(true);
    // Starts at the scale at which the box vanished, so the prize seems to come out of it.
    prize_->setLocalScale(Vec2(kShrunk));
    Animate(*prize_).ScaleTo(kSwollen, 0.2f);
    co_await Seconds(0.2f);
    // Not awaited: the routine ends while the prize still has 0.1 s of settling to do.
    Animate(*prize_).ScaleTo(1, 0.1f);
}

void PrizeIcon::Flash() {
    PlayEffectAt(effectUnlockTemplate, object());
    PlaySound("unlock_prize");
}

PrizeIcon& AddPrizeIcon(SceneObject& parent, Vec2 position) {
    SceneObject& root = AddBox(parent, "PrizeIcon", position);
    auto& icon = root.Add<PrizeIcon>();
    AddRays(root, {0, 0}, theme::kEmber, 0.65f);

    icon.coins = AddBox(root, "Coins");
    icon.coinsHeap = AddImage(*icon.coins, "Heap", "ui/pack_0", {0, 8});
    icon.coinsAmount = AddLabel(*icon.coins, "Amount",
                                {.position = {0, -17},
                                 .size = TextFontSize::Medium,
                                 .color = theme::kGold,
                                 .maxWidth = 110});
    icon.item = AddBox(root, "Item");
    icon.itemImage = AddItem(*icon.item);
    // Added to the image's own object, where Show looks it up for every prize, coins included.
    icon.itemImage->object().Add<UIMaskController>().setEnabled(false);
    icon.box = AddBox(root, "Box");
    AddItem(*icon.box);
    icon.effectUnlockTemplate = FlashTemplate(theme::kText, 2);
    return icon;
}

}  // namespace vorl
