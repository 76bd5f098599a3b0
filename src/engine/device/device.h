#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_game.h"
#include "engine/storage/preference_value.h"

namespace vorl {

/// What the game may know of the machine. The host fills it in, so tests and playtests decide it
/// all.
struct Device {
    static Device& current() { return PerGame<Device>(); }

    /// The version of the running program.
    std::string appVersion = "0";

    /// Seconds since 1970, with their fraction.
    std::function<double()> utcNow = [] { return 0.0; };
    /// Seconds that local time is ahead of UTC.
    int utcOffset = 0;
    /// Its English name, such as "German".
    std::string systemLanguage = "English";

    /// The game's picture, in pixels. Its aspect stays the same for the whole game.
    Vec2 screenSize{480, 854};
    /// What the game would like; a display's own rate comes first.
    int targetFrameRate = 60;

    /// The baked assets.
    std::filesystem::path assetsDir;
    /// Saves and settings. When it is empty, nothing is read from or written to disk.
    std::filesystem::path dataDir;
    /// What the game can use of each saved key; without it every value is kept as it reads.
    PreferenceCheck preferenceCheck;

    /// Hands an address to the system's browser.
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};

    /// False when the window is minimised, true when it is restored.
    Event<bool> foregroundChanged;
};

}  // namespace vorl
