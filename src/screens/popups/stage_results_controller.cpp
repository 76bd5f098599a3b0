/*
 * Builds the stage-won popup, counts up its stars and dots, and leads on to the next stage or the
 * hub. ShowContent plays the opening, then the stars, then starts the dots as a routine of their
 * own that HideContent can stop. After the tutorial, touches are given back before the counting,
 * so the player may leave in the midst of it; in the tutorial they wait until its end. Both ways
 * out meet in Leave, which picks the popup to follow and the next screen.
 */
#include "screens/popups/stage_results_controller.h"

#include <algorithm>

#include "framework/core/custom_debug.h"
#include "meta/roulette/roulette_controller.h"
#include "screens/popups/dots_row.h"
#include "screens/popups/stage_star_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/stars_effect_controller.h"
#include "screens/widgets/video_button.h"
#include "services/native/native_wrappers.h"

namespace vorl {
namespace {

constexpr float kHeight = 196;
constexpr Vec2 kStarsPosition{0, 46};
constexpr float kStarInterval = 0.3f;
constexpr float kLongestHold = 5;
constexpr float kHeldStepTime = 0.03f;
constexpr float kExitFadeStep = 0.2f;

/// Stages with such a number are followed by no offer.
constexpr int kQuietStageInterval = 5;
constexpr int kGamesBeforeOffer = 2;
constexpr int kInterstitialsBeforeRemoveAds = 3;
/// The `animateNextStage` with which the hub shows the opened stage and does not run it.
constexpr int kShowStageOnly = 2;

void BuildStageResults(SceneObject& root) {
    auto& popup = root.Add<StageResultsController>();
    const PopupFrame frame = AddStageEndFrame(popup, kHeight);

    popup.rays = AddRays(frame.left, kStarsPosition + Vec2{0, 2}, theme::kGold);
    popup.rays->object().setActive(false);
    popup.rays->object().setSiblingIndex(0);
    popup.stars = AddStarPlaces(frame.left, kStarsPosition);
    popup.starAnimationTemplate = StageStarTemplate();
    AddLabel(frame.left, "Verdict",
             {.key = "str.stageWon",
              .position = {0, 15},
              .color = theme::kGold,
              .maxWidth = kPopupContentWidth});
    popup.dotsRow = AddDotsRow(frame.left, {0, -12});
    popup.btnNextStage =
        AddLeadingButton(popup, frame, "BtnNextStage",
                         {.key = "str.btn.nextStage",
                          .icon = "ui/icon_next",
                          .onClick = Bind(popup, &StageResultsController::BtnResumePressed)});

    popup.starsEffect = AddStarsEffect(root, kStarsPosition, {136, 48}, theme::kText);
    popup.starsEffect->generationRate = 6;
    popup.tutorialMask = AddTutorialMask(root);
}

}  // namespace

// The layout is settled before the base goes on with the opening. The listener serves the
// tutorial, where the closed roulette points the player to the exit.
void StageResultsController::OnFirstFrame() {
    if (dm().animateDotsProgress()) {
        dotsRow->Prepare();
    } else {
        RemoveDotsRow();
    }
    Listen(RouletteController::OnClosed, [this](int) { HighlightBtnExit(); });
    Popup::OnFirstFrame();
}

// Shrinking the panel by the row's height draws both edges in by half of it, and the shift up by
// the other half puts the top edge back. The lower edge so rises by the full height, and the
// buttons move with it.
void StageResultsController::RemoveDotsRow() {
    dotsRow->object().setActive(false);
    ScreenRect& panel = bgTransform->rect();
    panel.setSizeDelta(panel.sizeDelta() - Vec2{0, DotsRow::kHeight});
    ShiftSceneObject(*bgTransform, DotsRow::kHeight / 2);
    ShiftSceneObject(btnVideo->object(), DotsRow::kHeight);
    ShiftSceneObject(btnNextStage->object(), DotsRow::kHeight);
}

void StageResultsController::Prepare() {
    StageEndPopup::Prepare();
    // Comes after the base's Prepare, which would enable the button again, and before the check
    // below, which reads its state.
    if (!dm().tutorialComplete() && !dm().giftChestIsFree()) {
        btnVideo->DisableChestBtnWithCaptionKey("str.btn.noAdAvailable");
    }
    btnNextStage->setUsable(dm().energyCount() > 0);

    btnCloseDelay_ = dm().skipVideoChestDelay();
    showButtonsWithDelay_ =
        btnVideo->button().interactable() && btnCloseDelay_ > 0 && dm().tutorialComplete();
    if (showButtonsWithDelay_) {
        // Out of the list, the button does not come in with the other blocks. BringInHeldButtons
        // puts it back, so that it leaves with them.
        std::erase(blocksRight, &btnNextStage->object());
        ShowExitButton(0);
    }
}

Routine StageResultsController::ShowContent() {
    co_await PlayOpening();
    AskForRating();
    if (dm().tutorialComplete()) HandOver();

    co_await CountStars();
    if (closing()) co_return;
    // Not awaited, so the wait for the held buttons runs alongside the dots. The routine is kept
    // for HideContent to stop.
    counting_ = StartRoutine(CountDots());
    if (showButtonsWithDelay_) co_await BringInHeldButtons();
}

void StageResultsController::AskForRating() const {
    if (!dm().ShowRateUsAfterStage(dm().activeStage() + 1)) return;
    // The app's own popup appears when rating goes by URL, in which case the native request is not
    // even tried, or when that request fails.
    if (dm().rateViaUrl() || !NativeReviewRequest::RequestReview()) screens().ShowRateUs();
}

// With 2 stars of 3 the emitter starts at the second and the rays stay off; they need every place
// filled. Each star checks for closing, as the player may leave meanwhile.
Routine StageResultsController::CountStars() {
    const int places = static_cast<int>(stars.size());
    const int earned = std::min(dm().stageStarsCollected(), places);
    if (earned > 0) co_await Seconds(0.1f);
    for (int i = 0; i < earned && !closing(); ++i) {
        PlayEffectAt(starAnimationTemplate, stars[i]->object());
        PlaySound(fmt::format("stars_{}", i));
        if (i == earned - 1) starsEffect->ActivateEmitter();
        if (i == places - 1) rays->object().setActive(true);
        co_await Seconds(kStarInterval);
    }
}

Routine StageResultsController::CountDots() {
    if (dotsRow->object().activeSelf()) {
        co_await dotsRow->StartDotProgressAnimation();
        if (dotsRow->prizeWon()) {
            co_await dotsRow->ShowNodePrize();
            co_await Seconds(0.2f);
        }
    }
    if (!dm().tutorialComplete()) HandOver();
}

Routine StageResultsController::BringInHeldButtons() {
    // Takes the pause after the last star off the delay and keeps the rest between 0 and 5
    // seconds: 3 gives 2.7, 0.2 gives 0 and 10 gives 5.
    co_await Seconds(std::clamp(btnCloseDelay_ - kStarInterval, 0.0f, kLongestHold));
    if (closing()) co_return;
    blocksRight.emplace_back(btnNextStage->object());
    Animate(*btnNextStage).MoveToX(-kOvershoot, kHeldStepTime);
    co_await Seconds(kHeldStepTime);
    Animate(*btnNextStage).MoveToX(0, kHeldStepTime, Easing::easeIn);

    float alpha = kExitFadeStep;
    // Each step covers a fifth of what is missing: 0.2, 0.36, 0.488 and so on, 20 steps in about
    // 0.6 seconds. It never gets to 1 by itself, hence the last call below.
    while (alpha < 0.99f) {
        ShowExitButton(alpha);
        co_await Seconds(kHeldStepTime);
        alpha += (1 - alpha) * kExitFadeStep;
    }
    ShowExitButton(1);
}

// At 0 the button also stops taking touches, so it cannot be pressed while it is invisible.
void StageResultsController::ShowExitButton(float alpha) {
    btnExit->setColor(theme::kStone.WithAlpha(alpha));
    btnExit->icon->setAlpha(alpha);
    btnExit->face->touchTarget = alpha > 0;
}

void StageResultsController::HandOver() {
    // A popup above this one keeps the gate until it is ready itself.
    if (screens().topPopup() != this) return;
    if (dm().tutorialStage() == TutorialStage::ExitStage2) HighlightBtn(btnExit->object());
    if (dm().tutorialStage() == TutorialStage::Roulette) HighlightBtn(btnVideo->object());
    screens().setTouchesEnabled(true);
}

void StageResultsController::HighlightBtn(SceneObject& button) {
    tutorialMask->PointAt(button);
    screens().setTouchesEnabled(true);
}

void StageResultsController::HighlightBtnExit() {
    // Reads and clears the flag in one go, so only the first close after the tutorial's spin
    // highlights the exit.
    if (!std::exchange(highlightBtnExit_, false)) return;
    CustomDebug::LogFormat("dm.tutorialStage: {}", NameOf(dm().tutorialStage()));
    HighlightBtn(btnExit->object());
}

// In the tutorial the chest opens without a video and is not added to the free chests opened.
void StageResultsController::BtnVideoPressed() {
    if (dm().tutorialComplete()) return StageEndPopup::BtnVideoPressed();
    OpenChest();
    if (dm().tutorialStage() != TutorialStage::Roulette) return;
    dm().setTutorialStage(TutorialStage::RouletteClose);
    tutorialMask->Release();
    highlightBtnExit_ = true;
}

void StageResultsController::OnBack() {
    if (dm().tutorialComplete()) BtnExitPressed();
}

// The tutorial's step is moved on before leaving, so the hub finds the next one already set.
void StageResultsController::BtnExitPressed() {
    const TutorialStage step = dm().tutorialStage();
    if (step == TutorialStage::ExitStage1 || step == TutorialStage::ExitStage2) {
        dm().setTutorialStage(step == TutorialStage::ExitStage1 ? TutorialStage::Shop
                                                                : TutorialStage::Missions);
        tutorialMask->Release();
    }
    screens().PrepareToExit();
    Leave(false);
}

void StageResultsController::BtnResumePressed() {
    if (dm().animateNextStage() != 0) {
        screens().PrepareToExit();
    } else {
        screens().PrepareToRestart();
    }
    // False on the last stage: of 10 stages, index 8 still has a next one and index 9 does not.
    Leave(dm().activeStage() < dm().stagesCount() - 1);
}

void StageResultsController::ChooseAfterGamePopup() const {
    // The index is raised by one first, so stages 5, 10 and 15 as the player sees them stay quiet.
    if (!dm().tutorialComplete() || (dm().activeStage() + 1) % kQuietStageInterval == 0) return;
    if (dm().specialOfferAvailable() >= 0) {
        dm().setGamesPlayedInSession(dm().gamesPlayedInSession() + 1);
        // An exact match, so the offer comes once, after the second game counted. Games are
        // counted only while an offer is available.
        if (dm().gamesPlayedInSession() == kGamesBeforeOffer)
            dm().setAfterGamePopup(AfterGamePopup::SpecialOffer);
    } else if (dm().intersShownInSession() == kInterstitialsBeforeRemoveAds &&
               !dm().rcNoAdsPurchased()) {
        dm().setAfterGamePopup(AfterGamePopup::RemoveAds);
    }
}

void StageResultsController::Leave(bool toNextStage) {
    // Stands before the choice, so a second press cannot count the same game twice.
    if (closing()) return;
    ChooseAfterGamePopup();
    HideContentAndClose([toNextStage] {
        dm().ShowInterstitialIfAvailable("Stage_Result");
        // A newly opened stage is shown in the hub, so the stage info appears directly only when
        // none was opened. Leaving without going on keeps the hub from running the new stage.
        const bool stageOpened = dm().animateNextStage() > 0;
        if (toNextStage) {
            dm().setActiveStage(dm().activeStage() + 1);
            if (!stageOpened) return screens().ShowStageInfo();
        } else if (stageOpened) {
            dm().setAnimateNextStage(kShowStageOnly);
        }
        screens().setGameState(GameState::GameOver);
    });
}

Routine StageResultsController::HideContent() {
    // Stopped first, or the routine could start more sounds or, in the tutorial, give touches back
    // while the popup leaves. It may not have started yet if the player left during the stars.
    counting_.Stop();
    dotsRow->StopSound();
    starsEffect->object().setActive(false);
    // The prize's coins are shown even when its reveal is cut short.
    dm().UpdateCoinsLabels();
    co_await Popup::HideContent();
}

Template StageResultsTemplate() {
    return {"StageResultsController", BuildStageResults};
}

}  // namespace vorl
