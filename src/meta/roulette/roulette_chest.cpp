// The roulette's chest screen: how the chest opens, and the wait for the next free spin.

#include "engine/core/time.h"
#include "meta/roulette/roulette_controller.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"

namespace vorl {
namespace {

/// Keeps the countdown alive until the clock agrees that the spin is earned.
constexpr float kAskAgainTime = 0.01f;

}  // namespace

void RouletteController::UpdateBtnOpenDoubleContent() {
    btnOpenDouble->captionKey = "str.btn.open";
    if (!dm().tutorialComplete() || dm().freeSpins() > 0) {
        openChestType_ = dm().tutorialComplete() ? OpenChestType::Free : OpenChestType::Tutorial;
        btnOpenDouble->EnableWithoutVideo("str.btn.open");
        btnOpenDouble->button().setColor(theme::kGreen);
    } else if (VideoButton::videoReady()) {
        openChestType_ = OpenChestType::Video;
        btnOpenDouble->EnableChestBtnWithVideo();
        btnOpenDouble->button().setColor(theme::kTeal);
    } else {
        openChestType_ = OpenChestType::Coins;
        btnOpenDouble->EnableWithoutVideo("str.btn.openCoins", {dm().spinCost()});
        btnOpenDouble->button().setColor(theme::kGold);
    }
    UpdateLblDescription();
}

void RouletteController::UpdateLblDescription() {
    timeToSpinInt_ = static_cast<int>(timeToSpin_);
    if (const int spins = dm().freeSpins(); spins > 0) {
        lblDescription->SetParams({spins});
        lblDescription->setTextKey(dm().GetKeyWithPrefixForNumber("str.chest.youHave", spins));
    } else {
        lblDescription->SetParams({dm().TimeToString(timeToSpinInt_)});
        lblDescription->setTextKey("str.chest.next");
    }
}

void RouletteController::CountDownToFreeSpin() {
    if (timeToSpin_ <= 0 || !ready()) return;
    timeToSpin_ -= Time::delta();
    if (static_cast<int>(timeToSpin_) != timeToSpinInt_) UpdateLblDescription();
    if (timeToSpin_ > 0) return;
    if (dm().freeSpins() > 0) return UpdateBtnOpenDoubleContent();
    timeToSpin_ = kAskAgainTime;
}

void RouletteController::OpenChest() {
    switch (openChestType_) {
        case OpenChestType::Tutorial: break;
        case OpenChestType::Free:
            dm().setFreeSpins(dm().freeSpins() - 1);
            askNotifications_ = true;
            break;
        case OpenChestType::Video:
            if (VideoButton::videoReady()) return WatchVideo(AnalyticsKeys::_chest);
            return UpdateBtnOpenDoubleContent();
        case OpenChestType::Coins:
            if (!dm().ChangeCoinsCountBy(-dm().spinCost(), true))
                return screens().ShowCoinsShop(true);
            screens().PlayBuySound();
            break;
    }
    GoTo(ContentType::Roulette);
}

}  // namespace vorl
