#pragma once

#include "data/r_settings.h"
#include "data/saved.h"
#include "engine/core/event.h"

namespace vorl {

/// Coins, shields and the rewards that pay them. What the tutorial earns is kept in memory until it
/// is complete.
class Wallet {
public:
    static inline Event<> OnCoinsChanged;

    int coinsCount() const;
    /// The one way to change coins. False, with no change, when the saved balance cannot pay.
    bool ChangeCoinsCountBy(int value, bool updateCoinsLabels);
    /// Tells the coin counters to show the balance again, as after coins that were paid without
    /// telling them.
    void UpdateCoinsLabels() { OnCoinsChanged.Raise(); }

    /// Pays for something that comes some frames later. Should the game end before `SettleAdvance`,
    /// the next launch gives the coins back.
    bool PayInAdvance(int price);
    void SettleAdvance() { Saved::kCoinsOwed.Set(0); }

    int pwShieldsCount() const { return Saved::kShields.Get(); }
    void setPwShieldsCount(int count) { Saved::kShields.Set(count); }
    int tutorShields() const { return tutorShields_; }
    void setTutorShields(int count) { tutorShields_ = count; }
    /// Where the shops stop selling; prizes may go past it.
    int pwShieldsCountMax() const { return RSettings::GetInt(RSettings::ShieldsCountMax); }
    int pwShieldCost() const { return RSettings::GetInt(RSettings::ShieldCost); }
    float pwShieldEffect() const { return RSettings::GetFloat(RSettings::ShieldDuration); }
    float pwShieldCooldown() const { return RSettings::GetFloat(RSettings::ShieldCooldown); }

    int allDotsReward() const { return RSettings::GetInt(RSettings::AllDotsReward); }
    int videoReward() const { return RSettings::GetInt(RSettings::VideoAdReward); }
    /// The coins of each day of the subscription.
    int coinsSubscription() const { return RSettings::GetInt(RSettings::CoinsSubscription); }
    /// The daily gift as one reading of the clock finds it: today, the UTC days since the last
    /// claim, counted from the first read, and the coins of that many days. None until the clock
    /// is ready.
    struct DailyGift {
        int today = 0;
        int days = 0;
        int coins = 0;
    };
    DailyGift dailyGift();
    int daysFromLastDailyReward() { return dailyGift().days; }
    /// Stores the day of the reading that the claim paid for, so that each day is paid once.
    void ResetDailyReward(const DailyGift& claimed);

protected:
    void RefundAdvance();

private:
    friend class TutorialProgress;

    void BankTutorialEarnings();

    int tutorCoins_ = 0;
    int tutorShields_ = 0;
};

/// The data hub's wallet, for what needs nothing else of it.
Wallet& wallet();

}  // namespace vorl
