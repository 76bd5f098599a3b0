/*
 * Fetches AdsInterstitialDelay from the remote configuration service and stores it in the hub if
 * it is usable. FetchInterstitialDelay waits for the plugin manager's check, sets an empty default
 * and starts the fetch. The callback logs the outcome and calls TakeFetchedDelay, which changes
 * the delay only for a whole number that RSettings finds fitting. Otherwise the hub keeps the
 * delay it has.
 */
#include <fmt/chrono.h>

#include "data/data_manager.h"
#include "engine/core/console.h"
#include "framework/core/log.h"
#include "framework/core/string_ext.h"
#include "services/native/plugin_manager.h"
#include "services/remote/remote_config.h"
#include "services/services.h"

namespace vorl {
namespace {

std::string DateText(std::int64_t utcSeconds) {
    // Formatted in UTC: 0 gives "1970-01-01 00:00:00".
    return fmt::format("{:%F %T}", fmt::gmtime(utcSeconds));
}

std::string_view Describe(RemoteConfig::Outcome outcome) {
    switch (outcome) {
        case RemoteConfig::Outcome::Cancelled: return "Fetch canceled";
        case RemoteConfig::Outcome::Faulted: return "Fetch encountered an error";
        default: return "Fetch completed successfully";
    }
}

// Goes by the status that the service recorded for its last fetch, not by the outcome given to the
// callback. The delay is a reference to the hub's own field, so a new value counts from the next
// chance for an interstitial.
void TakeFetchedDelay(RemoteConfig& config, int& delay) {
    const RemoteConfig::FetchInfo fetch = config.lastFetch();
    if (fetch.status == RemoteConfig::FetchStatus::Success) {
        // Comes before the read, so that GetString sees the values just fetched.
        config.Activate();
        const std::string text = config.GetString(RSettings::AdsInterstitialDelay);
        Log::Error("stringValue:" + text);
        const auto number = ParseWholeNumber<int>(text);
        // Tested before the number, because empty text does not parse either and would be reported
        // as a bad value.
        if (text.empty()) {
            // The service holds no delay of its own: the one the game has stands.
        } else if (!number) {
            Console::Refuse("Configuration JsonDeserializationException : not a whole number");
        } else if (RSettings::Check(RSettings::AdsInterstitialDelay, fmt::to_string(*number)) !=
                   RSettings::Fit::Fits) {
            Console::Refuse(fmt::format("Configuration: {} is not a fitting number, which takes {}",
                                        text, RSettings::Takes(RSettings::AdsInterstitialDelay)));
        } else {
            delay = *number;
        }
        Log::Error(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                               DateText(fetch.fetchTime)));
    } else if (fetch.status == RemoteConfig::FetchStatus::Pending) {
        Log::Error("Latest Fetch call still pending.");
    } else if (fetch.failureReason == RemoteConfig::FailureReason::Throttled) {
        Log::Error("Fetch throttled until " + DateText(fetch.throttledEndTime));
    } else if (fetch.failureReason == RemoteConfig::FailureReason::Error) {
        Console::Alert("Fetch failed for unknown reason");
    }
}

}  // namespace

Routine AdPacing::FetchInterstitialDelay() {
    // Waking the manager starts the check.
    PluginManager::Instance();
    while (!PluginManager::analyticsCheckFinished()) co_await NextFrame();
    // Asked only after the wait above, when the check has its result. Giving up here leaves the
    // delay as it was.
    if (!PluginManager::analyticsDependenciesOk()) {
        Console::Refuse("Remote configuration: the service's dependencies were not resolved");
        co_return;
    }

    RemoteConfig& config = *Services::current().remoteConfig;
    // The empty default lets TakeFetchedDelay tell a value that the service does not hold from a
    // real number.
    config.SetDefaults({{std::string(RSettings::AdsInterstitialDelay), ""}});
    Log::Error("Fetching data... at Configuration.FetchDataAsync");
    // The callback may run after this routine has ended. It therefore keeps a handle to the hub,
    // which is tested before use, and captures neither `this` nor the local reference to the
    // service.
    config.Fetch(0, [hub = Handle<DataManager>(HubOf(*this))](RemoteConfig::Outcome outcome) {
        const std::string line =
            fmt::format("{} at Configuration.FetchDataAsync", Describe(outcome));
        // Only a fault raises an alert; a cancelled fetch is logged like a completed one.
        if (outcome == RemoteConfig::Outcome::Faulted) {
            Console::Alert(line);
        } else {
            Log::Error(line);
        }
        if (hub) TakeFetchedDelay(*Services::current().remoteConfig, hub->AdsInterstitialDelay);
    });
}

}  // namespace vorl
