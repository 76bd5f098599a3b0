/*
 * Builds a map button and switches it between its locked and opened looks. The lock's active flag
 * is the only record of the locked state: disabled() reads it back, and the press handlers use it
 * to pick the resting sprite. The map fills in stageIndex and listener after the template is
 * built, and a tap goes to that listener.
 */
#include "meta/stage_map/button_arcade_level_controller.h"

#include "engine/resources/resources.h"
#include "screens/hub/game_over_controller.h"
#include "screens/widgets/flourishes.h"

namespace vorl {
namespace {

using StageButton = ButtonArcadeLevelController;

constexpr Color kGoldenStar = Color::FromHex(0xffeb04);
constexpr float kStarSpacing = 8;

void BuildButtonArcadeLevel(SceneObject& root) {
    root.rect().setAnchor(anchor::kLeft).setSizeDelta(StageButton::kSize);
    auto& stage = root.Add<StageButton>();
    stage.image = root.Add<Image>();
    stage.unlockEffectTemplate = FlashTemplate(theme::kText);
    stage.label = AddLabel(
        root, "Number", {.position = {0, 7}, .size = TextFontSize::Medium, .color = theme::kInk});
    stage.icon = AddImage(root, "Lock", "ui/icon_lock", {0, 1}, theme::kDimText).object();
    // Three stars end up at x = -8, 0 and 8.
    float x = -kStarSpacing;
    for (Handle<Image>& star : stage.stars) {
        star = AddImage(root, "Star", "ui/star_small", {x, -4});
        x += kStarSpacing;
    }
    stage.allDotIndicatorBg =
        AddImage(root, "AllDots", "ui/map_dots", {14.5f, 14.5f}, theme::kGold).object();

    auto& button = root.Add<Button>();
    button.onClick = Bind(stage, &StageButton::BtnClick);
    button.onDown = [&stage] { stage.BtnPointerDown(true); };
    button.onUp = [&stage] { stage.BtnPointerUp(true); };
    // A look change passes false, so it can redraw the sprite but leaves pointerDown_ to the real
    // press and release.
    button.Listen(button.lookChanged, [&] {
        button.pressed() ? stage.BtnPointerDown(false) : stage.BtnPointerUp(false);
    });
}

}  // namespace

void StageButton::setDisabled(bool disabled) {
    label->object().setActive(!disabled);
    icon->setActive(disabled);
    object().Get<Button>().setInteractable(!disabled);
    image->touchTarget = !disabled;
    // Once a background stands in, the button's own image has to stay at alpha 0, or this line
    // would bring it back.
    image->color = (disabled ? kLockedColor : kOpenedColor).WithAlpha(imageBackground_ ? 0 : 1);
    for (Image* star : stars) star->object().setActive(!disabled);
    allDotIndicatorBg->setActive(!disabled && !dm().StageSpinGained(stageIndex));
    ShowPressed(disabled);
}

void StageButton::setStarsCount(int count) {
    starsCount_ = count;
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->color = i < count ? kGoldenStar : kLockedColor;
}

void StageButton::setImageBackground(Image& background) {
    imageBackground_ = background;
    image->setAlpha(0);
    ShowPressed(disabled());
}

void StageButton::ShowPressed(bool pressed) const {
    image->sprite = Resources::GetSprite(pressed ? "ui/map_button_pressed" : "ui/map_button");
    if (imageBackground_) imageBackground_->sprite = image->sprite;
}

// Only the look changes here. The button takes no taps until setDisabled(false), although
// disabled() already returns false because the lock is hidden.
void StageButton::ShowUnlockAnimation() {
    label->object().setActive(true);
    icon->setActive(false);
    image->color = kOpenedColor;
    PlayEffectAt(unlockEffectTemplate, *icon);
}

void StageButton::BtnPointerDown(bool click) {
    if (click) {
        pointerDown_ = true;
        BtnDown();
    }
    if (pointerDown_) ShowPressed(true);
}

void StageButton::BtnPointerUp(bool click) {
    if (click) pointerDown_ = false;
    ShowPressed(disabled());
}

void StageButton::BtnClick() {
    if (!listener) return;
    // In this one tutorial stage the tap starts the run itself instead of reporting a pressed
    // level. The active stage is set before PlayGame.
    if (dm().tutorialStage() != TutorialStage::SecondStage)
        return listener->BtnPlayLevelPressed(stageIndex);

    dm().setTutorialStage(TutorialStage::UseShield);
    listener->HighlightBtn(object(), false);
    dm().setActiveStage(stageIndex);
    listener->PlayGame();
}

Template StageButtonTemplate() {
    return {"BtnStage", BuildButtonArcadeLevel};
}

}  // namespace vorl
