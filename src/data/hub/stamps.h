#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/r_settings.h"
#include "data/saved.h"
#include "data/time_manager.h"

namespace vorl {

/// The device's date, as "yyyy.MM.dd".
std::string LocalDate();

/// Starts the stamp's wait again from now when the stamp lies further ahead of now than its delay,
/// as it does once the clock has been moved back. Answers whether it did.
template <class Value>
bool RestartIfAhead(const SavedStamp<Value>& stamp) {
    const TimeManager& clock = *TimeManager::Instance();
    if (!clock.IsReady() || !stamp.exists()) return false;
    if constexpr (SavedStamp<Value>::kIsText) {
        // The dates are written with all their digits, so that they sort as they fall.
        const std::string today = LocalDate();
        if (stamp.Get() <= today) return false;
        stamp.Set(today);
    } else {
        const std::int64_t now =
            stamp.unit == StampUnit::Day ? clock.CurrentDay() : clock.CurrentTime();
        const std::int64_t delay =
            stamp.delays.empty()
                ? 0
                : std::max(RSettings::GetInt(stamp.delays, stamp.delayIndex.Get(), true), 0);
        if (stamp.Get() <= now + delay) return false;
        stamp.Set(static_cast<decltype(stamp.Get())>(now + delay));
    }
    if (!stamp.count.key.empty()) stamp.count.Set(0);
    return true;
}

/// The same for every stamp of the save, and for the clock's timers.
bool RestartStampsAheadOfNow();

}  // namespace vorl
