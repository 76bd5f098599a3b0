#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vorl {

/// Plays one clip at a time. It stops when it is disabled.
class AudioSource : public Component {
public:
    const AudioClip* clip() const;
    /// Stops what was playing.
    void setClip(const AudioClip* clip);

    float volume() const;
    void setVolume(float volume);
    /// Resamples: 2 is an octave up and half as long.
    float pitch() const;
    void setPitch(float pitch);
    bool loop() const;
    void setLoop(bool loop);

    /// Seconds into the clip.
    float time() const;
    void setTime(float seconds);

    /// False while paused.
    bool isPlaying() const;
    /// Goes on from `time`; a source that is playing starts again.
    void Play();
    void Pause();
    /// Goes on only if the source is paused.
    void Resume();
    /// Rewinds.
    void Stop();
};

}  // namespace vorl
