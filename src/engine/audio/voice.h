#pragma once

#include <memory>

#include "engine/resources/audio_clip.h"

namespace vorl {

/// What a source is playing. This is the truth, kept on the game's clock: the sound card only
/// follows it, so a game runs alike with and without one.
struct Voice {
    enum class State { Stopped, Playing, Paused };

    /// A voice that the `AudioDevice` advances and plays for as long as the caller keeps it.
    static std::shared_ptr<Voice> Create();

    /// A loop wraps around; anything else stops at its end.
    void Advance(double seconds);
    void Seek(double seconds);
    void Stop();

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    State state = State::Stopped;
    /// Seconds into the clip.
    double position = 0;
    /// Counts the seeks, so that the sound card knows when to jump.
    int seeks = 0;
};

}  // namespace vorl
