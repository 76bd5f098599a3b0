#include "data/hub/energy_and_spins.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "data/hub/saturating_sum.h"
#include "data/secure_player_prefs.h"
#include "data/time_manager.h"
#include "framework/core/log.h"

namespace vorl {

float EnergyAndSpins::timeToNextEnergy() const {
    return static_cast<float>(
        TimeManager::Instance()->FireTimeWithTimeInterval(energyCooldown(), Saved::kEnergyTimer));
}

int EnergyAndSpins::freeSpins() {
    TimeManager& clock = *TimeManager::Instance();
    const int most = spinMax();
    const int cooldown = spinCooldown();
    int spins = Saved::kFreeSpins.Get();
    if (spins < most && clock.IsReady() && cooldown > 0) {
        const std::int64_t gained = clock.ElapsedTimeForKey(Saved::kSpinTimer) / cooldown;
        if (gained > 0) {
            const auto added = static_cast<int>(std::min<std::int64_t>(gained, most));
            spins = std::max(0, std::min(SaturatingSum(spins, added), most));
            // A timer never reset counts from 1970. Its stamp is written down, so that a listener
            // that reads again finds the spins settled, and adds none.
            const std::string stamp = TimeManager::GetKeyForTimeStamp(Saved::kSpinTimer);
            if (!SecurePlayerPrefs::FindLong(stamp)) SecurePlayerPrefs::SetLong(stamp, 0);
            // By whole cooldowns, so that the part of one already waited still counts.
            clock.ShiftTimestampForKey(gained * cooldown, Saved::kSpinTimer);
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
