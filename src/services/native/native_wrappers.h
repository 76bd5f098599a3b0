#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vorl {

// Phone features that this platform lacks. The game relies on these fixed answers.

struct ScreenSafeArea {
    /// In fractions of the screen.
    static Rect GetScreenSafeRect() { return {0, 0, 1, 1}; }
};

struct NativeReviewRequest {
    /// Whether a native review was asked for.
    static bool RequestReview() { return false; }
};

struct NativeNotifications {
    static bool ResetAppIconBadge() { return false; }
};

struct SavesCatcher {
    static std::optional<std::string> GetSaves() { return std::nullopt; }
};

struct NativeCountryCodeRegister {
    static std::string_view LocalPlayerCountryCode() { return "ZZ"; }
};

struct NativeRatePopupManager {
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

struct NativeApplicationWebViewController {
    /// Opens the system's browser instead.
    static void ShowUrlInApplication(const std::string& url, std::string_view title = {});
};

}  // namespace vorl
