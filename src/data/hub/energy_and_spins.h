#pragma once

#include <vector>

#include "data/r_settings.h"
#include "data/records/roulette_sector_info.h"
#include "data/saved.h"
#include "engine/core/event.h"

namespace vorl {

/// The two stocks that refill with time, and the roulette's tables. Times are in seconds.
class EnergyAndSpins {
public:
    /// Energy is always full, so this is never raised.
    static inline Event<> OnEnergyChanged;
    static inline Event<> OnSpinsChanged;

    int energyCount() const { return energyMax(); }
    void setEnergyCount(int /*count*/) {}
    int energyMax() const { return R::GetInt(R::EnergyMax); }
    int energyCooldown() const { return R::GetInt(R::EnergyCooldown); }
    int energyRefillCost() const { return R::GetInt(R::EnergyRefillCost); }
    float timeToNextEnergy() const;

    /// First adds the spins that have been waited for.
    int freeSpins();
    /// The wait for the next one begins when the stock stops being full.
    void setFreeSpins(int spins);
    int spinMax() const { return R::GetInt(R::ChestMax); }
    int spinCooldown() const { return R::GetInt(R::ChestCooldown); }
    int spinCost() const { return R::GetInt(R::ChestCost); }
    int timeToNextSpin() const;
    /// Spins that are paid for and have not stopped on their prize. A launch turns them into free
    /// ones.
    void setSpinsOwed(int spins) { Saved::kSpinsOwed.Set(spins); }

    int roulettePlaysCount() const { return Saved::kRoulettePlays.Get(); }
    void setRoulettePlaysCount(int plays) { Saved::kRoulettePlays.Set(plays); }
    /// In the wheel's order.
    std::vector<RouletteSectorInfo> rouletteContent() const;
    /// The percent chance that the next spin is a favoured one.
    int rouletteWinChances() const {
        return R::GetInt(R::RouletteWinChances, roulettePlaysCount(), true);
    }
    int rouletteMoneyBaseValue() const { return R::GetInt(R::RouletteMoneyBaseValue); }
    int rouletteMoneyBoxMin() const { return R::GetInt(R::RouletteMoneyBoxMin); }
    int rouletteMoneyBoxMax() const { return R::GetInt(R::RouletteMoneyBoxMax); }
    int rouletteBoxChanceMask() const { return R::GetInt(R::RouletteBoxChanceMask); }
    int rouletteBoxChanceMoney() const { return R::GetInt(R::RouletteBoxChanceMoney); }
    int rouletteBoxChanceShields() const { return R::GetInt(R::RouletteBoxChanceShields); }
    int rouletteBoxChanceEnergy() const { return R::GetInt(R::RouletteBoxChanceEnergy); }

protected:
    void RefundSpinsOwed();

private:
    using R = RSettings;
};

}  // namespace vorl
