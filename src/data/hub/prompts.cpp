/*
 * Decides from remote settings and saved counters whether a prompt is due, and opens promotional
 * links. The notification prompt runs on one saved timer, which `doAskNotification` checks and
 * `setDoAskNotification` restarts.
 */
#include "data/hub/prompts.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "data/hub_screens.h"
#include "data/time_manager.h"
#include "services/native/internet_reachability_manager.h"
#include "services/services.h"

namespace vorl {
namespace {

constexpr float kPromoTouchBlock = 1;

}  // namespace

bool Prompts::ShowRateUsAfterStage(int pStage) const {
    // The stage is matched as text against the listed entries.
    return !rateUsDone() &&
           std::ranges::count(RemoteEntries(RSettings::RateUsLevels), std::to_string(pStage)) > 0;
}

bool Prompts::ShowRateUsAfterLevel(int pLevel) const {
    return !rateUsDone() && Clamped(ToInts(RemoteEntries(RSettings::RateUsMap)), pLevel - 1) > 0;
}

bool Prompts::canShowRefillPopup() const {
    const int count = outOfEnergyCount();
    // Testing the count first keeps the index from going negative. The third time out of energy
    // reads entry 2.
    return count > 0 &&
           StringExt::ToInt(RSettings::GetString(RSettings::ShowRefillMap, count - 1, false)) > 0;
}

bool Prompts::doAskNotification() {
    DataManager& hub = HubOf(*this);
    if (!hub.tutorialComplete() || hub.notificationsOn()) return false;
    if (Saved::kNeverAskNotification.Get() != 0 || hub.freeSpins() != 0) return false;
    // A negative delay counts as none.
    const int delay = std::max(0, askNotificationDelay());
    return TimeManager::Instance()->FireTimeWithTimeInterval(delay, Saved::kAskNotificationTimer) ==
           0;
}

void Prompts::setDoAskNotification(bool askAgain) {
    // Without a positive delay even true ends the asking for good.
    if (askAgain && askNotificationDelay() > 0) {
        TimeManager::Instance()->ResetTimeStampForKey(Saved::kAskNotificationTimer);
    } else {
        Saved::kNeverAskNotification.Set(1);
    }
}

bool Prompts::OpenPromoUrl(const std::string& url) {
    // Comes before the checks, so the block holds even when no link opens.
    if (HubScreens* screens = HubScreens::Find()) screens->disableTouchesFor(kPromoTouchBlock);
    const auto network = InternetReachabilityManager::Instance()->internetReachability();
    if (url.empty() || network == NetworkReachability::NotReachable) return false;
    promoOpened_ = true;
    Services::current().platform->OpenUrl(url);
    return true;
}

}  // namespace vorl
