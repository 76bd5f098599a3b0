/*
 * Builds the daily reward popup, fills it from one reading of the gift and pays that reading out.
 * Prepare has to run before the claim, as it sets both the coins to pay and the gift whose day is
 * stored. The claim pays, marks the gift as taken and closes the popup. The entrance, where it is
 * played, lets touches in as its last step.
 */
#include "meta/rewards/daily_reward_controller.h"

#include "screens/popups/popup_coins.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/stars_effect_controller.h"

namespace vorl {
namespace {

constexpr float kHeight = 164;

void BuildDailyReward(SceneObject& root) {
    auto& popup = root.Add<DailyRewardController>();
    const PopupFrame frame = AddPopupFrame(
        popup,
        {.height = kHeight, .titleKey = "str.dailyReward.header", .maskAlpha = kOpenMaskAlpha});

    popup.starsEffect = AddStarsEffect(frame.left, {0, 26}, {120, 44}, theme::kGold);
    popup.starsEffect->activateEmitterOnStart = true;
    AddRays(frame.left, {0, 28}, theme::kGold, 0.6f);
    AddImage(frame.left, "Prize", "ui/pack_2", {0, 28});
    popup.lblPrizeValue = AddLabel(frame.right, "Amount",
                                   {.position = {0, -4},
                                    .size = TextFontSize::Big,
                                    .color = theme::kGold,
                                    .maxWidth = kPopupContentWidth});
    popup.lblDescription = AddLabel(frame.right, "Description",
                                    {.key = "str.dailyReward.description",
                                     .position = {0, -29},
                                     .size = TextFontSize::SuperSmall,
                                     .maxWidth = kPopupContentWidth,
                                     .wrap = true});
    AddButton(frame.left, "BtnClaim",
              {.position = {0, -58},
               .key = "str.mission.claim",
               .icon = "ui/icon_gift",
               .color = theme::kGreen,
               .onClick = Bind(popup, &DailyRewardController::BtnClaimPressed)});

    // At rest the counter lies exactly over the hub's own.
    SceneObject& top = AddBox(root, "BlockTop", {0, 5}, {0, 0}, anchor::kTop);
    popup.blockCoinsTransform = AddCoinsBlock(top, {0, PopupCoins::kRestY}, anchor::kTop).object();
}

}  // namespace

// Until this has run, rewardValue_ is 0 and a claim would pay nothing.
void DailyRewardController::Prepare() {
    gift_ = dm().dailyGift();
    rewardValue_ = gift_.coins;
    lblPrizeValue->setText(fmt::format("@{}", rewardValue_));
    lblDescription->SetParams({rewardValue_});
}

Routine DailyRewardController::ShowContent() {
    co_await DimScreen();
    co_await GrowPanel();
    starsEffect->ActivateEmitter();
    // Not awaited, so the counter dips while the blocks slide in, and it settles once they have
    // arrived.
    PopupCoins::Dip(*blockCoinsTransform, 0.06f);
    co_await SlideBlocksIn();
    PopupCoins::Settle(*blockCoinsTransform, Easing::easeIn);
    screens().setTouchesEnabled(true);
}

void DailyRewardController::BtnClaimPressed() {
    // The exchange empties the reward as it pays it: with 150 coins due, a first tap adds 150, and
    // a second one that lands while the popup is closing adds 0.
    dm().ChangeCoinsCountBy(std::exchange(rewardValue_, 0), true);
    dm().ResetDailyReward(gift_);
    screens().PlayBuySound();
    HideContentAndClose();
}

Template DailyRewardTemplate() {
    return {"DailyRewardController", BuildDailyReward};
}

}  // namespace vorl
