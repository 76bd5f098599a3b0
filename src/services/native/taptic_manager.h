#pragma once

namespace vorl {

enum class TapticNotification { Success, Warning, Error };
enum class TapticImpact { Light, Medium, Heavy };

/// Haptic feedback. This platform has none; a port fills these in.
class TapticManager {
public:
    static bool IsSupport() { return false; }
    static bool HasVibrator() { return false; }

    static void Notification(TapticNotification /*feedback*/) {}
    static void Selection() {}
    static void Impact(TapticImpact /*feedback*/) {}
    /// A plain vibration, for devices without haptics.
    static void OldVibrate() {}
};

}  // namespace vorl
