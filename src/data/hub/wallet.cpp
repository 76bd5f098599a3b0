#include "data/hub/wallet.h"

#include <utility>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/saturating_sum.h"
#include "data/time_manager.h"
#include "framework/core/log.h"

namespace vorl {

int Wallet::coinsCount() const {
    return SaturatingSum(Saved::kCoins.Get(), tutorCoins_);
}

bool Wallet::ChangeCoinsCountBy(int value, bool updateCoinsLabels) {
    const int balance = SaturatingSum(Saved::kCoins.Get(), value);
    if (value < 0 && balance < 0) return false;
    if (!HubOf(*this).tutorialComplete()) {
        tutorCoins_ = SaturatingSum(tutorCoins_, value);
    } else if (value != 0) {
        Saved::kCoins.Set(balance);
    }
    if (updateCoinsLabels) OnCoinsChanged.Raise();
    return true;
}

bool Wallet::PayInAdvance(int price) {
    if (!ChangeCoinsCountBy(-price, true)) return false;
    Saved::kCoinsOwed.Set(price);
    return true;
}

void Wallet::RefundAdvance() {
    if (Saved::kCoinsOwed.Get() == 0) return;
    ChangeCoinsCountBy(Saved::kCoinsOwed.Get(), false);
    SettleAdvance();
}

void Wallet::BankTutorialEarnings() {
    ChangeCoinsCountBy(std::exchange(tutorCoins_, 0), true);
    setPwShieldsCount(pwShieldsCount() + std::exchange(tutorShields_, 0));
}

int Wallet::daysFromLastDailyReward() {
    const TimeManager& clock = *TimeManager::Instance();
    if (!clock.IsReady()) return 0;
    const int today = clock.CurrentDay();
    // A stamp of another kind than int must not read as 1970, and pay for every day since.
    int stamp = Preferences::GetInt(Saved::kDailyRewardDay.key, today);
    if (stamp < 0) stamp = today;
    Saved::kDailyRewardDay.Set(stamp);
    Log::Error(fmt::format("today: {}", today));
    Log::Error(fmt::format("daystamp: {}", stamp));
    return stamp < today ? today - stamp : 0;
}

void Wallet::ResetDailyReward() {
    const int today = TimeManager::Instance()->CurrentDay();
    Log::Black(fmt::format("ResetDailyReward: {}", today));
    Saved::kDailyRewardDay.Set(today);
}

}  // namespace vorl
