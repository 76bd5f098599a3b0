/*
 * Saves each mute switch before raising its event, and draws the device id on first use.
 */
#include "data/hub/player_settings.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace vorl {

void PlayerSettings::setMuteMusic(bool mute) {
    Saved::kMuteMusic.Set(mute);
    OnMusicMute.Raise(mute);
}

void PlayerSettings::setMuteSound(bool mute) {
    Saved::kMuteSound.Set(mute);
    OnSoundMute.Raise(mute);
}

std::string PlayerSettings::deviceId() {
    // The fallback means that no id has been drawn yet.
    if (Saved::kDeviceId.Get() == Saved::kDeviceId.fallback) {
        constexpr int kEightDigits = 100'000'000;
        const int first = Random::Range(0, kEightDigits);
        const int second = Random::Range(0, kEightDigits);
        // Padding keeps leading zeros: 42 and 12345678 give "0000004212345678".
        Saved::kDeviceId.Set(fmt::format("{:08}{:08}", first, second));
    }
    return Saved::kDeviceId.Get();
}

}  // namespace vorl
