#pragma once

#include <filesystem>

namespace vorl {

/// Where the sources are heard. Until it is opened the game is silent, and playback still advances.
class AudioDevice {
public:
    /// Opens the sound card. False, and the game stays silent, when there is none.
    static bool OpenHardware();

    /// Mixes on the game's clock, without hardware, from here on.
    static void StartRecording();
    /// Writes what has been recorded as a WAV file. Throws when it cannot.
    static void SaveRecording(const std::filesystem::path& file);

    /// Holds every source where it is, without changing what it reports.
    static void setSuspended(bool suspended);

    /// The engine calls this once a frame.
    static void Advance(double seconds);
};

}  // namespace vorl
