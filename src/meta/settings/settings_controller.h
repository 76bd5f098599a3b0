#pragma once

#include <string>

#include "screens/popups/popup.h"

namespace vorl {

/// The player's switches, and the ways to the languages, the tutorial, the credits and the removal
/// of ads. The data hub keeps every setting; this only flips and shows them.
class SettingsController : public InstantPopup {
public:
    Handle<PushButton> btnMusic, btnSound, btnVibro, btnNotif, btnRec;
    Handle<PushButton> btnLanguage, btnRemoveAds;

    void btnMusicPressed();
    void btnSoundPressed();
    void btnRecPressed();
    void BtnTapticDown();
    /// Without the system's permission it only asks for that.
    void BtnNotificationsDown();

    void BtnLanguagePressed() { screens().ShowLanguages(); }
    void BtnCreditsPressed() { screens().ShowCredits(); }
    void btnTutorialPressed();
    void btnRemoveAdsPressed() { dm().IapPurchase(IapIndex::NoAds, false); }
    void btnClosePressed() { HideContentAndClose(); }

    // These lead nowhere on this platform, and have no buttons.
    void BtnLeaderboardPressed() {}
    void BtnAchievementsPressed() {}
    void btnTermsOfUsePressed() {}

    void UpdateBtnLanguageLabel(const std::string& language);

protected:
    void OnEnable() override;
    void Prepare() override;
    void OnBack() override { btnClosePressed(); }

private:
    void UpdateToggles();
    void UpdateBtnRemoveAds();
};

Template SettingsTemplate();

}  // namespace vorl
