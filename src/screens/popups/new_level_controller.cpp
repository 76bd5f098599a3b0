/*
 * Announces a new player level with a crown that swells over the dimmed screen, followed by stars
 * and the panel with the level and its reward. Prepare fills in the labels from dm(), ShowContent
 * replaces the standard opening but reuses its steps, and closing hands control back to the
 * game-over flow.
 */
#include "screens/popups/new_level_controller.h"

#include "screens/widgets/stars_effect_controller.h"

namespace vorl {
namespace {

constexpr float kHeight = 140;
constexpr float kHeraldScale = 4;
constexpr float kHeraldTime = 0.5f;

void BuildNewLevel(SceneObject& root) {
    auto& popup = root.Add<NewLevelController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = kHeight, .titleKey = "str.newLevel.header"});

    popup.starsEffect = AddStarsEffect(root, {0, 0}, {160, 220}, theme::kGold);
    // The hole has the panel's own rectangle around the centre: from -74, -70, with a size of 148
    // by 140.
    popup.starsEffect->holeRect = {-kPopupWidth / 2, -kHeight / 2, kPopupWidth, kHeight};
    popup.eagleAnimation = AddImage(root, "Herald", "ui/icon_crown", {0, 0}, theme::kGold).object();

    AddImage(frame.left, "Crown", "ui/icon_crown", {0, 29}, theme::kGold)
        .object()
        .setLocalScale({2, 2});
    popup.lblLevelValue =
        AddLabel(frame.right, "Level",
                 {.position = {0, 6}, .size = TextFontSize::Big, .color = theme::kGold});
    popup.lblRewardValue = AddLabel(
        frame.left, "Reward", {.position = {0, -18}, .maxWidth = kPopupContentWidth, .wrap = true});
    AddButton(frame.right, "BtnClose",
              {.position = {0, -46},
               .key = "str.btn.continue",
               .onClick = Bind(popup, &NewLevelController::BtnClosePressed)});
}

}  // namespace

void NewLevelController::Prepare() {
    const int level = dm().playerPrevLevel();
    bool unlocksMask = false;
    // One mask that unlocks at exactly this level is enough to choose the longer reward text.
    for (int mask = 0; mask < dm().masksCount(); ++mask)
        unlocksMask |= dm().MaskUnlockLevel(mask) == level;

    lblLevelValue->setNumber(level);
    lblRewardValue->SetParams({level});
    lblRewardValue->setTextKey(unlocksMask ? "str.scoreMultXMask" : "str.scoreMultX");
    PlaySound("new_level");
}

Routine NewLevelController::ShowContent() {
    eagleAnimation->setLocalScale({0, 0});
    Animate(*eagleAnimation).ScaleTo(kHeraldScale, kHeraldTime, Easing::easeOut);
    // DimScreen waits out this popup's panelDelay of 0.8 seconds, so the herald's growth of 0.5
    // seconds is over before it is hidden.
    co_await DimScreen();
    eagleAnimation->setActive(false);
    starsEffect->ActivateEmitter();
    co_await GrowPanel();
    co_await SlideBlocksIn();
    // Open has closed the gate, and this override takes the place of the version that opens it
    // again.
    screens().setTouchesEnabled(true);
}

/// With a stage unlock pending, the gate is left for the end of that animation to open.
void NewLevelController::BtnClosePressed() {
    HideContentAndClose([] {
        screens().ResumeGameOver();
        if (dm().animateNextStage() == 0) screens().setTouchesEnabled(true);
    });
}

Template NewLevelTemplate() {
    return {"NewLevelController", BuildNewLevel};
}

}  // namespace vorl
