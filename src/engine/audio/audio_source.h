#pragma once

#include <memory>

#include "engine/audio/voice.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/component.h"

namespace vorl {

/// Plays one clip at a time. It stops when it is disabled.
class AudioSource : public Component {
public:
    const AudioClip* clip() const { return voice_->clip; }
    /// Stops what was playing. The clip must last as long as the game.
    void setClip(const AudioClip* clip);

    /// From 0 to 1.
    float volume() const { return voice_->volume; }
    void setVolume(float volume);
    /// Resamples: 2 is an octave up and half as long.
    float pitch() const { return voice_->pitch; }
    void setPitch(float pitch);
    bool loop() const { return voice_->loop; }
    void setLoop(bool loop) { voice_->loop = loop; }

    /// Seconds into the clip.
    float time() const { return static_cast<float>(voice_->position); }
    void setTime(float seconds) { voice_->Seek(seconds); }

    /// False while paused.
    bool isPlaying() const { return voice_->state == Voice::State::Playing; }
    /// Goes on from `time`; a source that is playing starts again.
    void Play();
    void Pause();
    /// Goes on only if the source is paused.
    void Resume();
    /// Rewinds.
    void Stop() { voice_->Stop(); }

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Voice> voice_ = Voice::Create();
};

}  // namespace vorl
