// The roulette's chest screen: how the chest opens, and the wait for the next free spin. What it
// shows and what a tap takes are both read from the clock, never counted down by frames, which
// lose time in a stall or a sleep.

#include "meta/roulette/roulette_controller.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"

namespace vorl {

RouletteController::OpenChestType RouletteController::ChestOpening() {
    if (!dm().tutorialComplete()) return OpenChestType::Tutorial;
    if (dm().freeSpins() > 0) return OpenChestType::Free;
    return VideoButton::videoReady() ? OpenChestType::Video : OpenChestType::Coins;
}

void RouletteController::UpdateBtnOpenDoubleContent() {
    btnOpenDouble->captionKey = "str.btn.open";
    openChestType_ = ChestOpening();
    switch (openChestType_) {
        case OpenChestType::Tutorial:
        case OpenChestType::Free:
            btnOpenDouble->EnableWithoutVideo("str.btn.open");
            btnOpenDouble->button().setColor(theme::kGreen);
            break;
        case OpenChestType::Video:
            btnOpenDouble->EnableChestBtnWithVideo();
            btnOpenDouble->button().setColor(theme::kTeal);
            break;
        case OpenChestType::Coins:
            btnOpenDouble->EnableWithoutVideo("str.btn.openCoins", {dm().spinCost()});
            btnOpenDouble->button().setColor(theme::kGold);
            break;
    }
    UpdateLblDescription();
}

void RouletteController::UpdateLblDescription() {
    shownSpins_ = dm().freeSpins();
    shownWait_ = dm().timeToNextSpin();
    if (shownSpins_ > 0) {
        lblDescription->SetParams({shownSpins_});
        lblDescription->setTextKey(
            dm().GetKeyWithPrefixForNumber("str.chest.youHave", shownSpins_));
    } else {
        lblDescription->SetParams({dm().TimeToString(shownWait_)});
        lblDescription->setTextKey("str.chest.next");
    }
}

void RouletteController::CountDownToFreeSpin() {
    if (!ready()) return;
    if (ChestOpening() != openChestType_) return UpdateBtnOpenDoubleContent();
    if (dm().freeSpins() != shownSpins_ || dm().timeToNextSpin() != shownWait_)
        UpdateLblDescription();
}

void RouletteController::OpenChest() {
    // A tap that reaches a button the clock has overtaken, as after a sleep, only brings the
    // screen up to date: it never takes what the screen did not ask for.
    if (ChestOpening() != openChestType_) return UpdateBtnOpenDoubleContent();
    switch (openChestType_) {
        case OpenChestType::Tutorial: break;
        case OpenChestType::Free:
            dm().setFreeSpins(dm().freeSpins() - 1);
            askNotifications_ = true;
            break;
        case OpenChestType::Video: return WatchVideo(AnalyticsKeys::_chest);
        case OpenChestType::Coins:
            if (!dm().ChangeCoinsCountBy(-dm().spinCost(), true))
                return screens().ShowCoinsShop(true);
            screens().PlayBuySound();
            break;
    }
    GoTo(ContentType::Roulette);
}

}  // namespace vorl
