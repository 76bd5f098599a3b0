#pragma once

#include <string>
#include <string_view>

#include "data/r_settings.h"
#include "data/saved.h"

namespace vorl {

/// When the game may ask the player for something, and the links that it offers.
class Prompts {
public:
    bool rateUsDone() const { return Saved::kRateUsDone.Get(); }
    void setRateUsDone(bool done) { Saved::kRateUsDone.Set(done); }
    /// Show the game's own rating popup rather than the platform's.
    bool rateViaUrl() const { return RSettings::GetBool(RSettings::RateViaUrl); }
    /// What following the game pays, in chests.
    int followChests() const { return RSettings::GetInt(RSettings::FollowChests); }
    // Stages and levels count from 1 here.
    bool ShowRateUsAfterStage(int pStage) const;
    bool ShowRateUsAfterLevel(int pLevel) const;

    int outOfEnergyCount() const { return Saved::kOutOfEnergyCount.Get(); }
    void setOutOfEnergyCount(int count) { Saved::kOutOfEnergyCount.Set(count); }
    bool canShowRefillPopup() const;

    /// The notification prompt may appear now.
    bool doAskNotification();
    /// True asks again after `askNotificationDelay`, when there is one. Otherwise it never does.
    void setDoAskNotification(bool askAgain);
    int askNotificationDelay() const { return RSettings::GetInt(RSettings::AskNotificationDelay); }

    std::string urlSubscription() const {
        return RSettings::GetString(RSettings::UrlSubscriptionA);
    }
    std::string urlPrivacy() const { return RSettings::GetString(RSettings::UrlPrivacyA); }
    std::string urlTerms() const { return RSettings::GetString(RSettings::UrlTermsA); }
    std::string rateUsUrl() const { return RSettings::GetString(RSettings::RateUsUrlAndroid); }

    /// False without an address or a network. Either way touches are blocked for a second.
    bool OpenPromoUrl(const std::string& url);
    bool promoOpened() const { return promoOpened_; }

    // This platform has neither message boxes nor promotions.
    void DisplayMessage(std::string_view /*headerKey*/, std::string_view /*bodyKey*/) {}
    void ProcessPromotion() {}

private:
    bool promoOpened_ = false;
};

}  // namespace vorl
