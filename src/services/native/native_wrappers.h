#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorl {

class Texture;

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

class NativeSwipeHandlerManager : public Component {
public:
    static std::string PopHistory() { return {}; }
};

struct NativeSystemSharingManager {
    static void Share(std::string_view /*text*/, std::string_view /*imagePath*/,
                      std::string_view /*url*/) {}
    static void Share(std::string_view /*text*/, std::span<const std::uint8_t> /*imageBytes*/,
                      int /*widthImage*/, int /*heightImage*/, std::string_view /*url*/) {}
    /// Shares the picture as a JPEG file.
    static void Share(std::string_view text, const Texture& imageTexture, std::string_view url);
};

struct NativeMemoryWarningManager {
    static inline Event<> OnMemoryWarning;

    static void Initialize();
    static bool initialized();
    static Subscription RegisterMemoryWarning(std::function<void()> callback);
    static void UnregisterMemoryWarning(Subscription& registration);
    /// For the platform to call.
    static void MemoryWarningCallback() { OnMemoryWarning.Raise(); }
};

}  // namespace vorl
