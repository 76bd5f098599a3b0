/*
 * Joins the voices, which hold the state of playback, to the one mixer that makes them audible.
 * `AudioState` keeps weak references to the voices, so a mixer opened late still receives those
 * created earlier. Each frame, `Advance` first matches the mixer to the voices, then renders any
 * recording, and only then moves the voices on, so a recorded block starts from the positions at
 * the frame's start.
 */
#include "engine/audio/audio_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/per_game.h"
#include "engine/resources/files.h"
#include "engine/resources/wav.h"

namespace vorl {
namespace {

/// Drops what is written to standard error for as long as it lives.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    // Initialised before the constructor's body runs, so it duplicates the real standard error
    // before `dup2` replaces it.
    int saved_ = dup(STDERR_FILENO);
};

struct Recording {
    AudioClip clip;
    double seconds = 0;
};

struct AudioState {
    /// Replaces the mixer; the old one closes first, as only one may be open.
    template <class Opener>
    bool Connect(Opener open) {
        mixer.reset();
        recording.reset();
        mixer = open();
        if (!mixer) return false;
        for (const auto& voice : voices) mixer->Add(voice);
        return true;
    }

    std::vector<std::weak_ptr<Voice>> voices;
    std::unique_ptr<Mixer> mixer;
    std::optional<Recording> recording;
    bool suspended = false;
};

}  // namespace

std::shared_ptr<Voice> Voice::Create() {
    auto& audio = PerGame<AudioState>();
    std::erase_if(audio.voices, [](const auto& voice) { return voice.expired(); });
    auto voice = std::make_shared<Voice>();
    // Listed even without a mixer, so that `Connect` can add it to one opened later.
    audio.voices.push_back(voice);
    if (audio.mixer) audio.mixer->Add(voice);
    return voice;
}

bool AudioDevice::OpenHardware() {
    // Without a card the sound libraries print a page of complaints.
    const Hush hush;
    return PerGame<AudioState>().Connect(Mixer::OpenHardware);
}

void AudioDevice::StartRecording() {
    auto& audio = PerGame<AudioState>();
    Recording recording;
    if (!audio.Connect([&] { return Mixer::OpenLoopback(recording.clip.sampleRate); })) {
        throw std::runtime_error("cannot open a device to record the sound");
    }
    // Stored only after success, as `Connect` clears the old recording. A recording therefore
    // implies an open mixer, which `Advance` relies on.
    audio.recording = std::move(recording);
}

void AudioDevice::SaveRecording(const std::filesystem::path& file) {
    const auto& recording = PerGame<AudioState>().recording;
    if (!recording) throw std::runtime_error("no sound is being recorded");
    WriteBytes(file, EncodeWav(recording->clip));
}

void AudioDevice::setSuspended(bool suspended) {
    auto& audio = PerGame<AudioState>();
    if (audio.suspended == suspended) return;
    audio.suspended = suspended;
    // At once, since a minimised game may run no further frame.
    if (audio.mixer) audio.mixer->Follow(suspended);
}

void AudioDevice::Advance(double seconds) {
    auto& audio = PerGame<AudioState>();
    if (audio.mixer) audio.mixer->Follow(audio.suspended);

    if (audio.recording) {
        auto& [clip, recorded] = *audio.recording;
        recorded += seconds;
        // Counted from the total time, so that rounding does not pile up. At 44100 Hz, sixteen
        // frames of 1/64 second give 11025 samples, where rounding each frame to 689 would give
        // 11024.
        const auto due = static_cast<std::size_t>(std::llround(recorded * clip.sampleRate));
        audio.mixer->Render(clip.samples, due - clip.samples.size());
    }

    // Comes after the rendering, so a recording keeps its length through a suspension while the
    // voices stand still.
    if (audio.suspended) return;
    for (const auto& entry : audio.voices) {
        if (const auto voice = entry.lock()) voice->Advance(seconds);
    }
}

}  // namespace vorl
