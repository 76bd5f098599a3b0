/*
 * Formats the local date and restarts saved time stamps that lie ahead of the clock.
 */
#include "data/hub/stamps.h"

#include <cmath>
#include <ctime>
#include <string_view>
#include <tuple>

#include <fmt/chrono.h>

#include "engine/device/device.h"

namespace vorl {
namespace {

// Lets one fold run over saved values of mixed types: those without a `RestartIfAhead` count as
// unchanged.
bool RestartAnyIfAhead(const auto& saved) {
    if constexpr (requires { RestartIfAhead(saved); }) {
        return RestartIfAhead(saved);
    } else {
        return false;
    }
}

}  // namespace

std::string LocalDate() {
    const Device& device = Device::current();
    // The offset is added first, so `gmtime` yields local time: 23:30 UTC plus 3600 falls on the
    // next day.
    const std::time_t second =
        TimeManager::UnixTimeStamp(std::floor(device.utcNow()) + device.utcOffset);
    return fmt::format("{:%Y.%m.%d}", fmt::gmtime(second));
}

bool RestartStampsAheadOfNow() {
    const TimeManager& clock = *TimeManager::Instance();
    for (const std::string_view timer : Saved::kTimers) clock.RestartTimeStampIfAhead(timer);
    // Every one, not only until the first.
    return std::apply([](const auto&... saved) { return (RestartAnyIfAhead(saved) | ...); },
                      Saved::kAll);
}

}  // namespace vorl
