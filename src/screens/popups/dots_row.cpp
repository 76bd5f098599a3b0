/*
 * Animates how many of a stage's dots were collected, and the prize for having them all. Prepare
 * must come first, since it reads the counts and the kind of prize that the later steps use.
 * StartDotProgressAnimation then fills the bar and counts up the label together, and ShowNodePrize
 * swaps the bar for the prize's text.
 */
#include "screens/popups/dots_row.h"

#include <algorithm>
#include <cmath>

#include "engine/core/timer.h"
#include "engine/resources/resources.h"
#include "framework/animation/animator2d.h"
#include "screens/widgets/flourishes.h"

namespace vorl {
namespace {

constexpr float kFillTime = 1;
constexpr float kSlideTime = 0.1f;
constexpr float kBarY = -6;

}  // namespace

void DotsRow::Prepare() {
    all_ = dm().stageDotsAll();
    // The cap keeps the bar and the label from passing the total.
    collected_ = std::min(dm().stageDotsCollected(), all_);
    coinsPrize_ = dm().prizeIndex() == DataManager::kCoinsPrize;

    const Color color = coinsPrize_ ? theme::kGold : theme::kTeal;
    prizeImage->sprite = Resources::GetSprite(coinsPrize_ ? "ui/icon_coin" : "ui/icon_shield");
    prizeImage->color = color;
    prizeImage->FitRectToSprite();
    prizeLabel->setText(coinsPrize_ ? fmt::format("+{} @", dm().allDotsReward()) : "+1 ^");
    prizeLabel->setColor(color);
    prizeLabel->object().setActive(false);
    ShowProgress(0);
}

// Progress runs from 0 to 1 over the collected dots, not over all of them: with 30 of 40
// collected, 0.5 shows 15 dots and a bar filled to 0.375. In a stage without dots the bar follows
// progress itself, which avoids a division by zero and still fills it.
void DotsRow::ShowProgress(float progress) {
    const float dots = progress * static_cast<float>(collected_);
    dotsProgressBar->fillAmount = all_ > 0 ? dots / static_cast<float>(all_) : progress;
    headerDotsLabel->SetParams({std::lround(dots), all_});
}

Routine DotsRow::StartDotProgressAnimation() {
    dotsAudioSource_.Play("dots");
    for (Countdown time{kFillTime}; time.running();) {
        co_await NextFrame();
        time.Tick();
        ShowProgress(1 - time.left / kFillTime);
    }
    // The sound is a loop, so it has to be stopped when the bar is done.
    StopSound();
}

Routine DotsRow::ShowNodePrize() {
    PlaySound("won");
    auto& blink = prizeImage->object().Get<Blink>();
    blink.setEnabled(true);
    PlayEffectAt(FlashTemplate(prizeImage->color), prizeImage->object());
    headerDotsLabel->setColor(theme::kGreen);
    co_await Seconds(0.5f);

    prizeLabel->object().setActive(true);
    blink.setEnabled(false);
    // The bar and icon first draw back to the left, then leave to the right, and are hidden before
    // the prize's text slides in from the left.
    Animate(*nodeDotsProgressTransform).MoveToX(-kOvershoot, kSlideTime, Easing::easeOut);
    co_await Seconds(kSlideTime);
    Animate(*nodeDotsProgressTransform).MoveToX(kParkedX, kSlideTime);
    co_await Seconds(kSlideTime);

    nodeDotsProgressTransform->setActive(false);
    Animate(*prizeLabel).MoveToX(0, kSlideTime);
    if (coinsPrize_) {
        dm().UpdateCoinsLabels();  // The run has paid already: this tells the counters.
        screens().PlayBuySound();
    }
    co_await Seconds(kSlideTime);
}

DotsRow& AddDotsRow(SceneObject& parent, Vec2 position) {
    SceneObject& root = AddBox(parent, "DotsRow", position);
    auto& row = root.Add<DotsRow>();
    AddPanel(root, "Line", "ui/pixel", {0, 17}, {128, 1}, theme::kDarkStone);
    row.headerDotsLabel =
        AddLabel(root, "Count", {.key = "str.dotsValue", .position = {0, 9}, .maxWidth = 120});

    SceneObject& node = AddBox(root, "Progress", {0, kBarY});
    row.nodeDotsProgressTransform = node;
    row.dotsProgressBar = AddBar(node, "Bar", {-8, 0}, {104, 8}, theme::kGold);
    row.prizeImage = AddImage(node, "PrizeIcon", "ui/icon_coin", {54, 0});
    row.prizeImage->object().Add<Blink>();
    // The prize's text hangs under the root and not under the node, since it must stay visible
    // after ShowNodePrize has hidden the node.
    row.prizeLabel =
        AddLabel(root, "Prize",
                 {.position = {-kParkedX, kBarY}, .size = TextFontSize::Medium, .maxWidth = 120});
    return row;
}

}  // namespace vorl
