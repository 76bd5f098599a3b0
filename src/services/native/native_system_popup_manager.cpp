/*
 * Builds alerts from texts and callbacks, and runs the right callback when a button is reported
 * back. Every show method marks the registry as initialized, passes its texts through CheckText
 * and trades any callbacks for generated names, since a button carries only strings to Present.
 * PopUpManagerCallback later takes such a name and looks it up in the same registry, which is held
 * in PerGame.
 */
#include "services/native/native_system_popup_manager.h"

#include <map>
#include <vector>

#include "engine/core/per_game.h"
#include "framework/core/guid.h"
#include "framework/text/localisation_manager.h"

namespace vorl {
namespace {

struct Registry {
    bool initialized = false;
    std::map<std::string, NativeSystemPopupManager::Callback> sendersCallback;
};

struct AlertButton {
    std::string title;
    std::string callbackName;
};

/// Where a port hands the alert to its system.
void Present(const std::string& /*title*/, const std::string& /*message*/,
             const std::vector<AlertButton>& /*buttons*/, bool /*isVerticalLayout*/ = false) {}

}  // namespace

void NativeSystemPopupManager::Initialize() {
    PerGame<Registry>().initialized = true;
}

bool NativeSystemPopupManager::initialized() {
    return PerGame<Registry>().initialized;
}

void NativeSystemPopupManager::ShowPopUp(std::string_view title, std::string_view message,
                                         std::string_view buttonTitle, Callback callback) {
    Initialize();
    Present(CheckText(title), CheckText(message),
            {{CheckText(buttonTitle), CheckCallback(std::move(callback))}});
}

void NativeSystemPopupManager::ShowPopUpWithTwoButtons(
    std::string_view title, std::string_view message, std::string_view firstButtonTitle,
    std::string_view secondButtonTitle, Callback firstButtonCallback, Callback secondButtonCallback,
    bool isVerticalLayout) {
    Initialize();
    Present(CheckText(title), CheckText(message),
            {{CheckText(firstButtonTitle), CheckCallback(std::move(firstButtonCallback))},
             {CheckText(secondButtonTitle), CheckCallback(std::move(secondButtonCallback))}},
            isVerticalLayout);
}

void NativeSystemPopupManager::ShowPopupWithoutButtons(std::string_view title,
                                                       std::string_view message) {
    Initialize();
    Present(CheckText(title), CheckText(message), {});
}

void NativeSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // The entry leaves the map before its callback runs, so the callback can open another alert
    // and register new names, and a second report of the same name finds nothing. The extracted
    // node keeps the function alive during the call.
    if (const auto entry = PerGame<Registry>().sendersCallback.extract(callbackName))
        entry.mapped()();
}

std::string NativeSystemPopupManager::CheckText(std::string_view value) {
    return value.empty() ? "" : LocalisationManager::LocalizedStringOrSource(value);
}

std::string NativeSystemPopupManager::CheckCallback(Callback callback) {
    // An empty std::function would throw when called, so it is never stored; the button gets an
    // empty name instead.
    if (!callback) return {};
    std::string name = Guid::NewGuid().ToString();
    PerGame<Registry>().sendersCallback[name] = std::move(callback);
    return name;
}

}  // namespace vorl
