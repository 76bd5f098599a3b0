/*
 * Builds the settings popup and ties its buttons to the stored settings. The buttons keep no state
 * of their own: a handler changes the value in the data manager, and the Update methods then read
 * it back and redraw. Prepare runs all of those updates to fill in the first view. The listeners
 * set in OnEnable repeat them when a value changes by another route, such as the language picker
 * or a purchase.
 */
#include "meta/settings/settings_controller.h"

#include "screens/widgets/toggle_button.h"
#include "services/native/taptic_manager.h"

namespace vorl {
namespace {

using Settings = SettingsController;

constexpr Vec2 kToggleSize{24, 24};
constexpr float kToggleStep = 26;
constexpr Vec2 kRowSize{kPopupContentWidth, 22};

void AddToggles(Settings& popup, SceneObject& block) {
    const auto add = [&](const char* name, float place, auto handler) {
        // The check icon only fills the place until UpdateToggles gives each toggle its own
        // picture. With a step of 26 and a size of 24, the five stand at -52, -26, 0, 26 and 52,
        // with gaps of 2.
        return &AddButton(block, name,
                          {.position = {place * kToggleStep, 46},
                           .size = kToggleSize,
                           .icon = "ui/icon_check",
                           .onClick = Bind(popup, handler)});
    };
    popup.btnMusic = add("BtnMusic", -2, &Settings::btnMusicPressed);
    popup.btnSound = add("BtnSound", -1, &Settings::btnSoundPressed);
    popup.btnVibro = add("BtnVibration", 0, &Settings::BtnTapticDown);
    popup.btnNotif = add("BtnNotifications", 1, &Settings::BtnNotificationsDown);
    popup.btnRec = add("BtnRecord", 2, &Settings::btnRecPressed);
}

void BuildSettings(SceneObject& root) {
    auto& popup = root.Add<Settings>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 180,
                              .titleKey = "str.settings.header",
                              .onClose = Bind(popup, &Settings::btnClosePressed),
                              .maskAlpha = kOpenMaskAlpha});
    AddToggles(popup, frame.right);

    const auto addRow = [&](SceneObject& block, const char* name, float y, const char* key,
                            const char* icon, auto handler) {
        return &AddButton(block, name,
                          {.position = {0, y},
                           .size = kRowSize,
                           .key = key,
                           .icon = icon,
                           .color = theme::kStone,
                           .onClick = Bind(popup, handler)});
    };
    // This caption is a start value, which Prepare replaces with the current language. The handle
    // is kept for that, while the tutorial and credits rows never change and need none.
    popup.btnLanguage = addRow(frame.left, "BtnLanguage", 16, "str.language.english",
                               "ui/icon_language", &Settings::BtnLanguagePressed);
    addRow(frame.right, "BtnTutorial", -10, "str.btn.tutorial", "ui/icon_tutorial",
           &Settings::btnTutorialPressed);
    addRow(frame.right, "BtnCredits", -36, "str.btn.credits", "ui/icon_info",
           &Settings::BtnCreditsPressed);
    popup.btnRemoveAds = addRow(frame.left, "BtnRemoveAds", -66, "str.iap.noAds.buy",
                                "ui/icon_no_ads", &Settings::btnRemoveAdsPressed);
    // Replaces the stone colour that addRow gives to each row.
    popup.btnRemoveAds->setColor(theme::kGold);
}

}  // namespace

void SettingsController::OnEnable() {
    ListenWhileEnabled(DataManager::OnLanguageChanged,
                       [this](const std::string& language) { UpdateBtnLanguageLabel(language); });
    // The new value is not taken from the event, since UpdateToggles reads all five settings
    // again.
    ListenWhileEnabled(DataManager::OnNotificationChanged, [this](bool) { UpdateToggles(); });
    ListenWhileEnabled(DataManager::OnIapProductsReady, [this] { UpdateBtnRemoveAds(); });
    ListenWhileEnabled(DataManager::OnIapPurchased, [this](int product) {
        if (product == IapIndex::NoAds) UpdateBtnRemoveAds();
    });
}

void SettingsController::Prepare() {
    UpdateToggles();
    UpdateBtnLanguageLabel(dm().currentLanguage());
    UpdateBtnRemoveAds();
}

void SettingsController::UpdateToggles() {
    // Music, sound and recording are stored as switched off, so they are inverted here to show a
    // lit toggle when they are on. Vibration and notifications are stored as switched on.
    ShowToggle(*btnMusic, "ui/icon_music", !dm().muteMusic());
    ShowToggle(*btnSound, "ui/icon_sound", !dm().muteSound());
    ShowToggle(*btnVibro, "ui/icon_vibration", dm().tapticEnabled());
    ShowToggle(*btnNotif, "ui/icon_notification", dm().notificationsOn());
    ShowToggle(*btnRec, "ui/icon_record", !dm().deactivateRec());
}

void SettingsController::UpdateBtnLanguageLabel(const std::string& language) {
    // The key has the same form as those on the picker's buttons, so a language reads the same in
    // both popups.
    btnLanguage->caption->setTextKey("str.language." + language);
}

void SettingsController::UpdateBtnRemoveAds() {
    TextFieldNew& caption = *btnRemoveAds->caption;
    // The purchase is tested first, so an owned product shows no price even when one is known.
    // Without a price the plain caption stands in, and the listener for ready products calls this
    // again to fill the price in.
    if (dm().rcNoAdsPurchased()) {
        caption.setTextKey("str.iap.noAds.purchased");
        btnRemoveAds->setUsable(false);
    } else if (const auto price = dm().IapPrice(IapIndex::NoAds)) {
        caption.SetParams({*price});
        caption.setTextKey("str.iap.noAds.buy.money");
    } else {
        caption.setTextKey("str.iap.noAds.buy");
    }
}

void SettingsController::btnMusicPressed() {
    dm().setMuteMusic(!dm().muteMusic());
    UpdateToggles();
}

void SettingsController::btnSoundPressed() {
    dm().setMuteSound(!dm().muteSound());
    UpdateToggles();
}

void SettingsController::btnRecPressed() {
    dm().setDeactivateRec(!dm().deactivateRec());
    UpdateToggles();
}

void SettingsController::BtnTapticDown() {
    dm().setTapticEnabled(!dm().tapticEnabled());
    UpdateToggles();
    // The setting has already been flipped, so this leaves when vibration was just turned off.
    // Turning it on gives one pulse as a sample, by the older call where the haptic one is not
    // supported.
    if (!dm().tapticEnabled()) return;
    if (TapticManager::IsSupport()) {
        TapticManager::Impact(TapticImpact::Heavy);
    } else {
        TapticManager::OldVibrate();
    }
}

void SettingsController::BtnNotificationsDown() {
    // Turning off always takes the second branch. Turning on does so only if notificationsEnabled
    // holds; otherwise registration is requested and the setting is not flipped here. Neither
    // branch redraws the toggle, which is left to the OnNotificationChanged listener.
    if (!dm().notificationsOn() && !dm().notificationsEnabled()) {
        dm().RegisterForNotifications();
    } else {
        dm().setNotificationsOn(!dm().notificationsOn());
    }
}

void SettingsController::btnTutorialPressed() {
    dm().setShowTutorial(true);
    // The game starts from the callback of the closing, after the tutorial flag is set. The
    // callback captures nothing, so it does not depend on this popup still existing.
    HideContentAndClose([] { screens().PlayGameWithTutorial(); });
}

Template SettingsTemplate() {
    return {"SettingsController", BuildSettings};
}

}  // namespace vorl
