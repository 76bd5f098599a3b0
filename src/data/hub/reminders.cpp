/*
 * Rebuilds the local notifications whenever the switch or the permission state changes.
 * `RegisterForNotifications` marks the question as asked and puts it to the system, and
 * `ProcessNotifications` turns the answer into the player's switch. Both setters end in
 * `RescheduleNotifications`, which starts from an empty list, so calling it repeatedly leaves no
 * duplicates.
 */
#include "data/hub/reminders.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "data/time_manager.h"
#include "framework/core/log.h"
#include "framework/text/format_text.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/plugin_manager.h"

namespace vorl {
namespace {

// The values of `notificationsAsked`.
constexpr int kNeverAsked = 0;
// The one state in which `ProcessNotifications` takes in an answer.
constexpr int kAsked = 1;
// From here `RegisterForNotifications` does not ask again.
constexpr int kRefused = -1;

}  // namespace

void Reminders::setNotificationsOn(bool on) {
    Saved::kNotificationsOn.Set(on);
    OnNotificationChanged.Raise(on);
    RescheduleNotifications();
}

bool Reminders::notificationsEnabled() const {
    return PluginManager::Instance()->NotificationsEnabled();
}

void Reminders::setNotificationsAsked(int state) {
    Saved::kNotificationsAsked.Set(state);
    RescheduleNotifications();
}

void Reminders::RegisterForNotifications() {
    if (notificationsEnabled() || notificationsAsked() != kNeverAsked) return;
    // Must come before the request, since `ProcessNotifications` ignores the answer in any other
    // state.
    setNotificationsAsked(kAsked);
    PluginManager::Instance()->RegisterForNotifications();
    // Handles a permission that is already there when the request returns. Otherwise the answer
    // waits for a later `ProcessNotifications`.
    if (notificationsEnabled()) ProcessNotifications();
}

void Reminders::ProcessNotifications() {
    if (notificationsAsked() == kAsked) {
        const bool enabled = notificationsEnabled();
        Log::Green(fmt::format("ProcessNotifications: {}", enabled));
        setNotificationsOn(enabled);
        if (!enabled) setNotificationsAsked(kRefused);
        AnalyticsManager::Instance()->LogGameEvent(
            AnalyticsKeys::subscribed_notifications +
            (enabled ? AnalyticsKeys::_yes : AnalyticsKeys::_no));
    }
    RescheduleNotifications();
}

void Reminders::RescheduleNotifications() {
    // The platform's list and `scheduled_` are emptied together so that they stay in step.
    PluginManager::Instance()->CancelAllNotifications();
    scheduled_.clear();
    // Needs both the player's switch and the system's permission. Without either one everything
    // stays cancelled.
    if (!notificationsOn() || !notificationsEnabled()) return;
    ScheduleFreeSpinNotifications();
    ScheduleLocalOfferNotifications();
}

void Reminders::ScheduleFreeSpinNotifications() {
    Console::Write(LogLevel::Info, "DM: Scheduling free spin notify");
    if (!notifyFreeSpins()) return;
    DataManager& hub = HubOf(*this);
    const int missing = hub.spinMax() - hub.freeSpins();
    if (missing <= 0) return;
    // The first missing spin takes what is left of its wait, each further one a whole cooldown.
    // With 3 missing, 100 seconds left and a cooldown of 600, that is 100 + 2 * 600 = 1300. The
    // 64-bit factor keeps the product from overflowing an int.
    const std::int64_t untilFull =
        hub.timeToNextSpin() + std::int64_t{missing - 1} * hub.spinCooldown();
    if (untilFull <= 0) return;
    Schedule({untilFull, LocalisedText("str.notification.freeChest"), "spins",
              notificationFreeSpinsRepetitions()});
}

void Reminders::ScheduleLocalOfferNotifications() {
    if (!notifyLocalOffer()) return;
    const DataManager& hub = HubOf(*this);
    const auto offer = hub.LocalOffer();
    const std::int64_t untilStart =
        std::int64_t{offer.start} - TimeManager::Instance()->CurrentTime();
    // An offer that has already begun needs no notice.
    if (untilStart <= 0) return;

    const int index = hub.offerIndex();
    const auto price = hub.IapPrice(index);
    const std::string spinWord = LocalisedText(
        hub.GetKeyWithPrefixForNumber("str.notification.localOffer.spin", offer.spins));
    // Without a price from the store, index 2 gives "str.notification.localOffer.noCost.2".
    const std::string key =
        fmt::format("str.notification.localOffer.{}{}", price ? "" : "noCost.", index);
    const std::string text =
        LocalisedText(key, {offer.coins, offer.spins, spinWord, price.value_or("")});
    Schedule({untilStart, text, "offer"});
}

void Reminders::Schedule(const Reminder& reminder) {
    scheduled_.push_back(reminder);
    // The time goes on the stored copy, as the caller's reminder is const.
    scheduled_.back().handedAt = TimeManager::Instance()->CurrentTime();
    PluginManager::Instance()->ScheduleLocalNotification(reminder.fireAfterSec, reminder.text,
                                                         reminder.tag, reminder.repetitions);
}

std::vector<int> Reminders::NotificationRepetitions(RSettings::Key nrKey) const {
    const std::string list = R::GetString(nrKey);
    return list.empty() ? std::vector<int>() : ToInts(Entries(list));
}

std::vector<std::string> Reminders::notificationsWindows() const {
    const std::string list = R::GetString(R::NotificationsWindows);
    // A single "0" means no windows, while anything longer is split into entries.
    if (list.size() <= 1 && StringExt::ToInt(list) == 0) return {};
    return Entries(list);
}

}  // namespace vorl
