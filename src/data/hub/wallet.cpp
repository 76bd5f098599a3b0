#include "data/hub/wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

Wallet::DailyGift Wallet::dailyGift() {
    const TimeManager& clock = *TimeManager::Instance();
    if (!clock.IsReady()) return {};
    const int today = clock.CurrentDay();
    // A stamp of another kind than int must not read as 1970, and pay for every day since. One
    // ahead of today means that the clock has moved back since the claim: the gift comes again
    // from the next day, not from the day that the claim saw.
    int stamp = Preferences::GetInt(Saved::kDailyRewardDay.key, today);
    if (stamp < 0 || stamp > today) stamp = today;
    Saved::kDailyRewardDay.Set(stamp);
    Log::Error(fmt::format("today: {}", today));
    Log::Error(fmt::format("daystamp: {}", stamp));
    const int days = today - stamp;
    const auto coins = std::int64_t{coinsSubscription()} * days;
    return {.today = today,
            .days = days,
            .coins = static_cast<int>(std::min<std::int64_t>(coins, INT_MAX))};
}

void Wallet::ResetDailyReward(const DailyGift& claimed) {
    Log::Black(fmt::format("ResetDailyReward: {}", claimed.today));
    Saved::kDailyRewardDay.Set(claimed.today);
}

}  // namespace vorl
