#pragma once

#include <string>
#include <string_view>

#include "data/r_settings.h"
#include "data/saved.h"
#include "engine/core/event.h"

namespace vorl {

/// The player's switches, and what the game notes about its installation.
class PlayerSettings {
public:
    /// Full-screen ads raise it too, without changing the setting.
    static inline Event<bool> OnMusicMute;
    static inline Event<bool> OnSoundMute;

    bool muteMusic() const { return Saved::kMuteMusic.Get(); }
    void setMuteMusic(bool mute);
    bool muteSound() const { return Saved::kMuteSound.Get(); }
    void setMuteSound(bool mute);
    bool tapticEnabled() const { return Saved::kTapticOff.Get() == 0; }
    /// Buttons too give a tap, where the phone can.
    bool tapticOnButtons() const { return RSettings::GetBool(RSettings::TapticOnButtons); }
    void setTapticEnabled(bool enabled) { Saved::kTapticOff.Set(enabled ? 0 : 1); }
    bool deactivateRec() const { return Saved::kDeactivateRec.Get(); }
    void setDeactivateRec(bool value) { Saved::kDeactivateRec.Set(value); }
    bool gameServicesCanceled() const { return Saved::kGameServicesCanceled.Get(); }
    void setGameServicesCanceled(bool canceled) { Saved::kGameServicesCanceled.Set(canceled); }

    /// The version seen at the last start.
    std::string appVersion() const { return Saved::kAppVersion.Get(); }
    void setAppVersion(std::string_view version) { Saved::kAppVersion.Set(version); }
    /// Sixteen random digits, drawn at the first read.
    std::string deviceId();
};

}  // namespace vorl
