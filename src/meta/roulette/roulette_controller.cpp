/*
 * Takes the roulette popup through its chest, wheel and prize screens, which share one panel, one
 * large button and the coins counter. GoTo shuts touches and starts ChangeScreen, which hides the
 * old screen, sets up the next and shows it. contentType_ names the current screen and decides
 * what the animations and the shared button do. While instantStarts is above 0 the player goes
 * from wheel to wheel without seeing the chest.
 */
#include "meta/roulette/roulette_controller.h"

#include "engine/core/time.h"
#include "framework/core/log.h"
#include "meta/roulette/prize_icon.h"
#include "screens/popups/popup_coins.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/stars_effect_controller.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr float kBackdropAlpha = 0.85f;
constexpr float kBackdropFadeTime = 0.3f;
constexpr float kWheelParkedY = 210;
constexpr float kHideStep = 0.1f;
/// For which the stopped wheel stays in view.
constexpr float kStopPause = 1;

}  // namespace

void RouletteController::OnFirstFrame() {
    // ShowContent lets touches in again at its end, when the chest or the prize stands ready.
    screens().setTouchesEnabled(false);
    FillInWheelContent();
    blockWheelTransform->rect().setY(kWheelParkedY);
    SetContentType(instantStarts > 0 ? ContentType::Roulette : ContentType::Chest);
    sequence_ = StartRoutine(ShowContent());
}

void RouletteController::OnFrame() {
    Popup::OnFrame();
    motion_.SlowDown(Time::delta());
    // A wheel at rest is left alone, so the angle of 0 set by SetContentType holds until the next
    // spin.
    if (motion_.turning())
        wheelTransform->setLocalAngle(motion_.blendedAngle(Time::stepFraction()));
    if (contentType_ == ContentType::Chest) CountDownToFreeSpin();
}

void RouletteController::SetContentType(ContentType type) {
    contentType_ = type;
    const bool chest = type == ContentType::Chest;
    const bool prize = type == ContentType::Prize;
    btnClose->object().setActive(chest);
    imageChestIcon->setActive(chest);
    for (SceneObject* part : {&btnClaim->object(), &starsEffect->object(),
                              &imagePrizeIcon->object(), prizeFooter.get()}) {
        part->setActive(prize);
    }
    lblHeader->object().setActive(chest || prize);
    // With a reveal still due, the description stays hidden until RevealPrize has its turn in
    // ShowContent.
    lblDescription->object().setActive(chest || (prize && !revealDue_));
    btnOpenDouble->object().setActive(chest);
    // The chest and prize screens share this button, so any shift left over from the last screen
    // is undone.
    btnOpenDouble->object().rect().setX(0);

    if (chest) {
        LayOutPanel(-2, 178, theme::kStone, "str.chest", -10);
        UpdateBtnOpenDoubleContent();
    } else if (prize) {
        LayOutPanel(35, 104, theme::kGold, "str.youWon", 4);
        OfferDoubling();
    } else {
        // Clears what the last spin left behind: the reward, the angle and the blinking sectors.
        reward_ = {RouletteContentType::Undefined};
        wheelTransform->setLocalAngle(0);
        for (Blink* light : wheelSectors) light->setEnabled(false);
    }
    // Has to follow LayOutPanel, which sets the panel to its full size.
    Collapse();
}

void RouletteController::LayOutPanel(float y, float height, Color color,
                                     const std::string& headerKey, float descriptionY) {
    // A resize still running from HideScreen would otherwise write over the size set here.
    Animate(*bgTransform).StopAllAnimations();
    bgTransform->rect().setY(y).setSizeDelta({kPopupWidth, height});
    bgTransform->Get<Image>().color = color;
    lblHeader->setTextKey(headerKey);
    lblDescription->object().rect().setY(descriptionY);
}

Routine RouletteController::ShowContent() {
    // True once in the popup's life. The backdrop and the coins counter come in with the first
    // screen and stay while screens change.
    const bool first = !std::exchange(blockConsShown_, true);
    if (first) {
        Animate(*backdrop).FadeTo(kBackdropAlpha, kBackdropFadeTime);
        co_await DimScreen();
    }
    if (contentType_ == ContentType::Prize) starsEffect->ActivateEmitter();
    if (contentType_ == ContentType::Roulette) {
        screens().PlayPopupSound(1);
    } else {
        co_await GrowPanel();
        Animate(*bgTransform).ResizeTo(bgSize(), 0.03f);
    }

    // The blocks run past their place by kOvershoot in 0.06 s and ease back to 0 in another 0.03
    // s.
    MoveBlocks(-kOvershoot, 0.06f);
    if (first) PopupCoins::Dip(*blockCoinsTransform, 0.06f);
    co_await Seconds(0.06f);
    MoveBlocks(0, 0.03f, Easing::easeIn);
    if (first) PopupCoins::Settle(*blockCoinsTransform, Easing::easeIn);

    if (contentType_ == ContentType::Roulette) {
        co_await DropWheelIn();
        // Ends the routine here, so the last line is not reached and the wheel screen does not get
        // touches from it.
        co_return SpinWheel();
    }
    co_await Seconds(0.03f);
    // Awaited before touches are let in, so that a prize cannot be claimed before it has been
    // seen.
    if (revealDue_) co_await RevealPrize();
    if (contentType_ == ContentType::Prize &&
        dm().tutorialStage() == TutorialStage::RouletteClose) {
        co_await Seconds(0.5f);
        HighlightBtn(true);
    }
    screens().setTouchesEnabled(true);
}

/// The wheel is hidden while it is parked, where a tall screen would still show its rim.
Routine RouletteController::DropWheelIn() {
    blockWheelTransform->setActive(true);
    Animate(*blockWheelTransform).MoveTo({0, -kOvershoot}, 0.12f);
    co_await Seconds(0.12f);
    Animate(*blockWheelTransform).MoveTo({0, 0}, 0.06f, Easing::easeIn);
    co_await Seconds(0.06f);
}

Routine RouletteController::HideScreen() {
    const bool wheel = contentType_ == ContentType::Roulette;
    if (wheel) co_await Seconds(kStopPause);
    // Only a closing popup takes the backdrop and the coins counter away. Between two screens they
    // stay where they are.
    if (closing()) {
        UndimScreen();
        Animate(*backdrop).FadeTo(0, kBackdropFadeTime);
        PopupCoins::Dip(*blockCoinsTransform, kHideStep);
    }
    MoveBlocks(-kOvershoot, kHideStep, Easing::easeOut);
    co_await Seconds(kHideStep);

    screens().PlayPopupSound(kClosingPitch);
    if (closing()) PopupCoins::Leave(*blockCoinsTransform, Easing::easeIn);
    MoveBlocks(kParkedX, kHideStep);
    if (wheel) {
        Animate(*blockWheelTransform).MoveTo({0, -kOvershoot}, kHideStep);
        co_await Seconds(kHideStep);
        Animate(*blockWheelTransform).MoveTo({0, kWheelParkedY}, kHideStep, Easing::easeIn);
    } else {
        starsEffect->StopEmitter();
        Animate(*bgTransform).ResizeTo(bgSize() + kBounce, kHideStep, Easing::easeOut);
        co_await Seconds(kHideStep);
        Animate(*bgTransform).ResizeTo(kCollapsedSize, kHideStep);
        co_await Seconds(kHideStep);
    }
    // Gives the wheel time for its last move, which was started without waiting. Hiding it sooner
    // would cut its way out short. In all the wheel takes 1.3 s to leave, pause included, and the
    // other screens 0.4 s.
    co_await Seconds(kHideStep);
    blockWheelTransform->setActive(false);
}

void RouletteController::GoTo(ContentType type) {
    // Put down as owed before the change begins, because the chest has already been paid for by
    // now. Instant starts do not pass through the chest and are left out.
    if (type == ContentType::Roulette && instantStarts == 0) dm().setSpinsOwed(1);
    screens().setTouchesEnabled(false);
    sequence_ = StartRoutine(ChangeScreen(type));
}

Routine RouletteController::ChangeScreen(ContentType type) {
    co_await HideScreen();
    if (type == ContentType::Roulette)
        AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::played_roulette);
    // Only now may the type change: HideScreen reads contentType_ to know which parts to take
    // away.
    SetContentType(type);
    co_await ShowContent();
}

void RouletteController::HighlightBtn(bool highlight) {
    Log::Error("xxx HighlightBtn");
    if (highlight) return tutorialMask->PointAt(btnClaim->object());
    tutorialMask->Release();
}

void RouletteController::BtnOpenDoublePressed() {
    if (!ready()) return;
    if (contentType_ == ContentType::Chest) return OpenChest();
    if (VideoButton::videoReady()) return WatchVideo(AnalyticsKeys::_double);
    // With no video to watch, the offer to double is withdrawn and the prize stays as it is.
    StartRoutine(HideBtnDoubleReward());
}

void RouletteController::WatchVideo(const std::string& reward) {
    // Closed until the result is in, so that the screen that asked is the one that is paid.
    screens().setTouchesEnabled(false);
    btnOpenDouble->Watch(reward, [this](bool finished) { AdPlaceFinished(finished); });
}

void RouletteController::AdPlaceFinished(bool finished) {
    screens().setTouchesEnabled(true);
    // Touches were shut during the video, so contentType_ still names the screen that asked for
    // it. GoTo shuts them again for the change.
    if (contentType_ == ContentType::Chest) {
        if (finished) return GoTo(ContentType::Roulette);
        return UpdateBtnOpenDoubleContent();
    }
    // A video broken off leaves the offer open if another one is ready. In the other cases the
    // button goes, after the prize has been doubled if the video was finished.
    if (!finished && VideoButton::videoReady()) return btnOpenDouble->EnableChestBtnWithVideo();
    if (finished) DoublePrize();
    StartRoutine(HideBtnDoubleReward());
}

void RouletteController::BtnClaimPressed() {
    if (!ready()) return;
    if (reward_.type == RouletteContentType::Coins) {
        dm().UpdateCoinsLabels();
        screens().PlayBuySound();
    }
    if (dm().tutorialStage() == TutorialStage::RouletteClose) {
        // Moving the stage on keeps ShowContent from pointing at the claim button again with a
        // later prize.
        dm().setTutorialStage(TutorialStage::ExitStage1);
        HighlightBtn(false);
    }

    // The last instant start closes the popup instead of leading to the chest. From 3, the first
    // claim leaves 2, the second leaves 1 and the third closes: three spins in all.
    if (instantStarts == 1) return BtnClosePressed();
    GoTo(instantStarts > 0 ? ContentType::Roulette : ContentType::Chest);
    if (instantStarts > 0) --instantStarts;
}

void RouletteController::OnBack() {
    // During the tutorial going back does nothing, so the player has to use the buttons on the
    // screen.
    if (dm().tutorialComplete()) BtnClosePressed();
}

void RouletteController::BtnClosePressed() {
    if (!ready()) return;
    HideContentAndClose([this] {
        // Set when a free spin is taken at the chest, so a visit with only paid or video spins
        // closes without the question.
        if (askNotifications_) screens().ShowAskNotif();
        OnClosed.Raise(0);
    });
}

}  // namespace vorl
