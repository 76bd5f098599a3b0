#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorl {

/// The system's alerts. The platform names a pressed button by the identifier of its callback; this
/// one shows nothing, so its callbacks stay registered.
class NativeSystemPopupManager {
public:
    using Callback = std::function<void()>;

    static void Initialize();
    static bool initialized();

    static void ShowPopUp(std::string_view title, std::string_view message,
                          std::string_view buttonTitle, Callback callback);
    static void ShowPopUpWithTwoButtons(std::string_view title, std::string_view message,
                                        std::string_view firstButtonTitle,
                                        std::string_view secondButtonTitle,
                                        Callback firstButtonCallback, Callback secondButtonCallback,
                                        bool isVerticalLayout);
    static void ShowPopupWithoutButtons(std::string_view title, std::string_view message);
    static void HidePopupWithoutButtons() {}

    /// Runs and forgets the callback of that identifier, if there is one.
    static void PopUpManagerCallback(const std::string& callbackName);

    /// The translation of a key; any other text as it is.
    static std::string CheckText(std::string_view value);
    /// Registers the callback and answers its identifier; the empty text for no callback.
    static std::string CheckCallback(Callback callback);
};

}  // namespace vorl
