#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/r_settings.h"
#include "data/saved.h"
#include "engine/core/event.h"

namespace vorl {

/// Keeps the local notifications in line with the player's timers.
class Reminders {
public:
    struct Reminder {
        std::int64_t fireAfterSec = 0;
        std::string text;
        std::string tag;
        std::vector<int> repetitions;
        /// The clock when the platform was handed it.
        std::int64_t handedAt = 0;
    };

    static inline Event<bool> OnNotificationChanged;

    /// The player's switch.
    bool notificationsOn() const { return Saved::kNotificationsOn.Get(); }
    void setNotificationsOn(bool on);
    /// The system's permission.
    bool notificationsEnabled() const;
    /// 0 never, 1 asked, -1 refused.
    int notificationsAsked() const { return Saved::kNotificationsAsked.Get(); }
    void setNotificationsAsked(int state);
    /// Asks the system for permission, once.
    void RegisterForNotifications();
    /// Takes in the system's answer.
    void ProcessNotifications();

    /// Cancels them all and schedules afresh from what is saved.
    void RescheduleNotifications();
    void ScheduleFreeSpinNotifications();
    void ScheduleLocalOfferNotifications();
    /// Energy is always full.
    void ScheduleFullEnergyNotifications() {}
    /// What the platform has been handed since they were last cancelled.
    const std::vector<Reminder>& scheduledReminders() const { return scheduled_; }

    /// The seconds after which a notification is repeated.
    std::vector<int> NotificationRepetitions(RSettings::Key nrKey) const;
    std::vector<int> notificationFreeSpinsRepetitions() const {
        return NotificationRepetitions(R::NotificationFreeSpinsRepetitions);
    }
    std::vector<int> notificationFullEnergyRepetitions() const {
        return NotificationRepetitions(R::NotificationFullEnergyRepetitions);
    }
    /// The allowed times of day, such as "9:00-21:30"; empty when none is set.
    std::vector<std::string> notificationsWindows() const;

    bool notifyAfterEmptyEnergy() const { return R::GetBool(R::NotifyAfterEmptyEnergy); }
    bool notifyFullEnergy() const { return R::GetBool(R::NotifyFullEnergy); }
    bool notifyFreeSpins() const { return R::GetBool(R::NotifyFreeSpins); }
    bool notifyLocalOffer() const { return R::GetBool(R::NotifyLocalOffer); }
    bool notifyEnergyFirst() const { return R::GetBool(R::NotifyEnergyFirst); }

private:
    using R = RSettings;

    void Schedule(const Reminder& reminder);

    std::vector<Reminder> scheduled_;
};

}  // namespace vorl
