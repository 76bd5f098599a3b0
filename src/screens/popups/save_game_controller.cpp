/*
 * Builds the revive popup, opens it, and turns a payment, a tap on exit or a timeout into one way
 * of closing. The offer settled in OnFirstFrame steers the rest: Prepare shows the parts for it,
 * ShowContent starts the countdown for a paid one, and the video button asks for a video or not.
 * Going on leads to SaveGame, giving up to BtnExitPressed. Both end in CloseAfter, which stores
 * the delay that HideContent waits out before the blocks leave.
 */
#include "screens/popups/save_game_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/ui/frame_animator.h"
#include "level/run/game_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/widgets/block_coins_controller.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr float kHeight = 168;
constexpr Vec2 kHeroPosition{0, 26};
constexpr Vec2 kButtonSize{kPopupContentWidth, 24};
/// Where the video button stands when it is the only one.
constexpr float kLoneButtonY = -44;
constexpr float kReviveDelay = 0.6f;
constexpr float kEndDelay = 1;

FrameAnimator& AddFigure(SceneObject& parent, std::string name, std::string_view sprite,
                         Vec2 position, float scale) {
    SceneObject& figure =
        AddAnimation(parent, std::move(name), sprite, position, theme::kText, 6).object();
    figure.setLocalScale(Vec2(scale));
    return figure.Get<FrameAnimator>();
}

void BuildSaveGame(SceneObject& root) {
    using Save = SaveGameController;
    using Then = FrameAnimator::Then;
    auto& popup = root.Add<Save>();
    const PopupFrame frame = AddPopupFrame(popup, {.height = kHeight,
                                                   .titleKey = "str.revive",
                                                   .onClose = Bind(popup, &Save::BtnExitPressed)});
    popup.lblHeader = frame.title;
    popup.btnExit = frame.btnClose;
    popup.btnExit->object().setName("BtnExit");
    popup.blockCoinsTransform = AddRunCoins(root).object();

    popup.rays = AddRays(frame.right, kHeroPosition, theme::kEmber, 0.8f);
    popup.animationMan = AddFigure(frame.right, "Hero", "ui/hero_waiting", kHeroPosition, 3);
    // The keys are the names that SetTrigger is given: SaveGame fires "happy" and BtnExitPressed
    // "sad", so a rename has to reach both.
    popup.animationMan->clips["happy"] = {Resources::GetFrames("ui/hero_happy"), 10};
    popup.animationMan->clips["sad"] = {Resources::GetFrames("ui/hero_sad"), 8, Then::Hold};
    popup.animationSkull = AddFigure(frame.right, "Skull", "ui/skull", {0, -8}, 5);
    popup.animationSkull->clips["animate"] = {Resources::GetFrames("ui/skull_laughing"), 10};

    popup.imageRevives =
        AddImage(frame.right, "Revives", "ui/icon_heart_large", {48, kHeroPosition.y}, theme::kRed)
            .object();
    popup.lblRevives = AddLabel(*popup.imageRevives, "Count", {.position = {0, 1}, .maxWidth = 16});

    popup.barTimeoutMask = AddBar(root, "BarTimeout", {0, -11}, {kButtonSize.x, 6}, theme::kEmber);
    popup.barTimeoutMask->fillAmount = 0;
    // AddBar hands back the image that fills. Its parent is the whole bar, which is what gets
    // shown and hidden.
    popup.barTimeout = popup.barTimeoutMask->object().parent();
    popup.btnSaveCoins = AddButton(frame.left, "BtnSaveCoins",
                                   {.position = {0, -32},
                                    .size = kButtonSize,
                                    .text = "@",
                                    .onClick = Bind(popup, &Save::BtnSaveCoinsPressed)});
    popup.btnSaveVideo = AddVideoButton(frame.right, "BtnSaveVideo",
                                        {.position = {0, -60},
                                         .size = kButtonSize,
                                         .key = "str.btn.continue",
                                         .onClick = Bind(popup, &Save::BtnSaveVideoPressed)});
}

}  // namespace

// Does not call the base version, so it runs Prepare, parks the blocks and starts ShowContent
// itself. The offer has to be settled before Prepare, which chooses the visible parts by it.
void SaveGameController::OnFirstFrame() {
    timeout_ = dm().reviveTimeout();
    storyMode_ = dm().activeStage() >= 0;
    // SaveGame raises reviveIndex by one for a revive after the tutorial, so an allowance of 3
    // with an index of 1 leaves 2.
    revivesRest_ =
        (storyMode_ ? dm().revivesCountStory() : dm().revivesCountStages()) - dm().reviveIndex();
    // In the tutorial the offer keeps its default, Free, whatever the count says. Afterwards a
    // rest of 0 or less gives None.
    if (dm().tutorialComplete()) offer_ = revivesRest_ > 0 ? Offer::Paid : Offer::None;

    if (GameHudController* hud = screens().hud()) {
        hud->CoverCoins(*blockCoinsTransform);
    } else {
        blockCoinsTransform->setActive(false);
    }
    Prepare();
    bgTransform->setActive(false);
    barTimeout->setActive(false);
    ParkBlocks();
    StartRoutine(ShowContent());
}

// A paid offer shows all three buttons, a free one just the video button, and no offer none of
// them, only the skull. The free button then moves up from -60 to -44, as the coins button above
// it is gone.
void SaveGameController::Prepare() {
    for (SceneObject* part : {&btnSaveCoins->object(), &btnExit->object(), imageRevives.get()}) {
        part->setActive(offer_ == Offer::Paid);
    }
    for (SceneObject* part : {&animationMan->object(), &rays->object(), &btnSaveVideo->object()}) {
        part->setActive(offer_ != Offer::None);
    }
    animationSkull->object().setActive(offer_ == Offer::None);

    switch (offer_) {
        case Offer::Paid:
            lblRevives->setNumber(revivesRest_);
            btnSaveCoins->caption->setText(fmt::format("@ {}", dm().reviveCost()));
            btnSaveVideo->Refresh();
            break;
        case Offer::Free:
            btnSaveVideo->EnableWithoutVideo("str.btn.continue");
            btnSaveVideo->object().rect().setY(kLoneButtonY);
            break;
        case Offer::None:
            // The close button is hidden for this offer, so the title can take the whole content
            // width.
            lblHeader->maxWidth = kPopupContentWidth;
            lblHeader->setTextKey("str.gameOver");
            break;
    }
}

// Once the screen is dimmed, touches stay off for another 0.1 + 0.06 + 0.06 + 0.03 = 0.25 seconds,
// until the blocks have swung past their place and settled.
Routine SaveGameController::ShowContent() {
    co_await DimScreen();
    bgTransform->setActive(true);
    co_await Seconds(0.1f);
    screens().PlayPopupSound(1);
    co_await Seconds(0.06f);

    MoveBlocks(-kOvershoot, 0.06f);
    co_await Seconds(0.06f);
    MoveBlocks(0, 0.03f, Easing::easeIn);

    // With nothing to choose, the popup saves the results and closes itself. It returns before
    // touches are enabled and before the countdown could start.
    if (offer_ == Offer::None) {
        animationSkull->SetTrigger("animate");
        PlaySound("game_over");
        gc()->SaveGameResults();
        co_return CloseToHub(false);
    }
    co_await Seconds(0.03f);
    screens().setTouchesEnabled(true);
    timeoutActive_ = offer_ == Offer::Paid;
    barTimeout->setActive(timeoutActive_);
}

// A timeout of 0 or less means no limit, and the early return also keeps it out of the division.
// The time is capped at the timeout, so the bar ends at exactly 1: with a timeout of 5, 4.99 +
// 0.02 becomes 5. Running out then acts as a press on exit.
void SaveGameController::OnFrame() {
    if (!timeoutActive_ || timeout_ <= 0) return;
    time_ = std::min(time_ + Time::delta(), timeout_);
    barTimeoutMask->fillAmount = time_ / timeout_;
    if (time_ >= timeout_) BtnExitPressed();
}

void SaveGameController::BtnSaveCoinsPressed() {
    if (closing()) return;
    screens().setTouchesEnabled(false);
    // The countdown stops before the payment, so that it cannot end the run while the player is
    // paying.
    timeoutActive_ = false;
    if (!dm().PayInAdvance(dm().reviveCost())) return screens().ShowCoinsShop(false);
    LogRevive(AnalyticsKeys::_coins);
    screens().PlayBuySound();
    SaveGame();
}

void SaveGameController::BtnSaveVideoPressed() {
    if (closing()) return;
    if (offer_ == Offer::Free) {
        btnSaveVideo->DisableChestBtnWithCaptionKey();
        return SaveGame();
    }
    // A video that was ready in Prepare may be gone by now. In that case the button is redrawn and
    // the countdown runs on, which is why it is stopped only below.
    if (!VideoButton::videoReady()) return btnSaveVideo->Refresh();

    timeoutActive_ = false;
    screens().setTouchesEnabled(false);
    dm().setIngameVideoPlayed(true);
    btnSaveVideo->Watch(AnalyticsKeys::_revive,
                        [this](bool finished) { AdPlaceFinished(finished); });
}

// A video that was broken off resumes the countdown where it stood, since time_ is not reset: 3
// seconds into a timeout of 5, 2 are left. Only a paid offer leads here, so it is right to start
// the clock again.
void SaveGameController::AdPlaceFinished(bool finished) {
    if (finished) {
        LogRevive(AnalyticsKeys::_video);
        return SaveGame();
    }
    timeoutActive_ = true;
    screens().setTouchesEnabled(true);
    btnSaveVideo->Refresh();
}

void SaveGameController::LogRevive(const std::string& payment) const {
    const std::string& pressed =
        storyMode_ ? AnalyticsKeys::revive_story_pressed : AnalyticsKeys::revive_arcade_pressed;
    AnalyticsManager::Instance()->LogGameEvent(pressed + payment);
}

// The label drops at once, while the stored index is raised in the closing action. The tutorial's
// free revive does not raise it and so uses up none of the allowance.
void SaveGameController::SaveGame() {
    animationMan->SetTrigger("happy");
    rays->color = theme::kGold;
    lblRevives->setNumber(--revivesRest_);
    PlaySound("save");
    CloseAfter(kReviveDelay, [] {
        if (dm().tutorialComplete()) dm().setReviveIndex(dm().reviveIndex() + 1);
        dm().SettleAdvance();
        screens().SaveGame();
    });
}

// Also called by OnFrame when the time is up. A story run goes on to the defeat popup, which has
// its own interstitial and its own way to the hub; an arcade run goes to the hub directly.
void SaveGameController::BtnExitPressed() {
    if (closing()) return;
    gc()->SaveGameResults();
    animationMan->SetTrigger("sad");
    // Half of the closing delay, 0.5 seconds, so the rays are gone before the blocks start to
    // move.
    Animate(*rays).FadeTo(0, kEndDelay / 2);
    PlaySound("give_up");
    AnalyticsManager::Instance()->LogGameEvent(storyMode_ ? AnalyticsKeys::end_story_pressed
                                                          : AnalyticsKeys::end_arcade_pressed);
    if (!storyMode_) return CloseToHub(true);
    CloseAfter(kEndDelay, [] { screens().ShowStageDefeat(); });
}

void SaveGameController::CloseToHub(bool showInterstitial) {
    // Has to be set before CloseAfter, since HideContent reads it to decide whether the screens
    // prepare to exit.
    leavesRun_ = true;
    CloseAfter(kEndDelay, [showInterstitial] {
        if (showInterstitial) dm().ShowInterstitialIfAvailable("save_game");
        screens().setGameState(GameState::GameOver);
    });
}

// Clearing timeoutActive_ keeps OnFrame from timing out during the delay, when the popup is still
// on screen. The delay must be stored before the hiding starts.
void SaveGameController::CloseAfter(float delayTime, std::function<void()> action) {
    timeoutActive_ = false;
    closeDelay_ = delayTime;
    HideContentAndClose(std::move(action));
}

Routine SaveGameController::HideContent() {
    barTimeout->setActive(false);
    co_await Seconds(closeDelay_);

    if (leavesRun_) screens().PrepareToExit();
    UndimScreen();
    MoveBlocks(-kOvershoot, 0.1f, Easing::easeOut);
    co_await Seconds(0.1f);

    screens().PlayPopupSound(kClosingPitch);
    MoveBlocks(kParkedX, 0.1f);
    co_await Seconds(0.22f);
    bgTransform->setActive(false);
    co_await Seconds(0.03f);
}

Template SaveGameTemplate() {
    return {"SaveGameController", BuildSaveGame};
}

}  // namespace vorl
