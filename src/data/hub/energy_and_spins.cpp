#include "data/hub/energy_and_spins.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "data/hub/saturating_sum.h"
#include "data/time_manager.h"
#include "framework/core/log.h"

namespace vorl {

float EnergyAndSpins::timeToNextEnergy() const {
    return static_cast<float>(
        TimeManager::Instance()->FireTimeWithTimeInterval(energyCooldown(), Saved::kEnergyTimer));
}

int EnergyAndSpins::freeSpins() {
    TimeManager& clock = *TimeManager::Instance();
    int spins = Saved::kFreeSpins.Get();
    if (spins < spinMax() && clock.IsReady() && spinCooldown() > 0) {
        const int gained = clock.ElapsedTimeForKey(Saved::kSpinTimer) / spinCooldown();
        if (gained > 0) {
            spins = std::max(0, std::min(SaturatingSum(spins, gained), spinMax()));
            // By whole cooldowns, so that the part of one already waited still counts.
            clock.ShiftTimestampForKey(gained * spinCooldown(), Saved::kSpinTimer);
            Saved::kFreeSpins.Set(spins);
            OnSpinsChanged.Raise();
        }
    }
    Log::Magenta(fmt::format("freeSpins get: {}", spins));
    return spins;
}

void EnergyAndSpins::setFreeSpins(int spins) {
    Log::Magenta(fmt::format("freeSpins set: {}", spins));
    const int old = Saved::kFreeSpins.Get();
    // The reminder is worked out from what is saved, so this comes first.
    Saved::kFreeSpins.Set(spins);
    if (roulettePlaysCount() == 0 || (old == spinMax() && spins < old)) {
        Log::Magenta("freeSpins: reset timestamp");
        TimeManager::Instance()->ResetTimeStampForKey(Saved::kSpinTimer);
        HubOf(*this).RescheduleNotifications();
    }
    OnSpinsChanged.Raise();
}

void EnergyAndSpins::RefundSpinsOwed() {
    if (Saved::kSpinsOwed.Get() == 0) return;
    // An unfinished tutorial starts again, with its own spin.
    if (HubOf(*this).tutorialComplete())
        Saved::kFreeSpins.Set(Saved::kFreeSpins.Get() + Saved::kSpinsOwed.Get());
    setSpinsOwed(0);
}

int EnergyAndSpins::timeToNextSpin() const {
    return TimeManager::Instance()->FireTimeWithTimeInterval(spinCooldown(), Saved::kSpinTimer);
}

std::vector<RouletteSectorInfo> EnergyAndSpins::rouletteContent() const {
    return RemoteRecords<RouletteSectorInfo>(R::RouletteContent);
}

}  // namespace vorl
