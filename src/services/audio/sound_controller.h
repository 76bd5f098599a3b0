#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace vorl {

/// Clips that an object may have played by their index.
class AudioClipsList : public Component {
public:
    std::vector<const AudioClip*> audioClips;
};

/// Plays every short sound, from a fixed pool of sources, and follows the player's sound setting.
class SoundController : public Component {
public:
    /// The last one to wake: the game scene's. Null when there is none.
    static SoundController* instance();

    int sourcesCount = 16;

    /// Takes an idle source, else cuts the oldest one-shot. Null without a clip, while muted, or
    /// when every source loops. The source stays the pool's: use it only to stop the sound or to
    /// change its volume.
    AudioSource* PlayAudioClip(const AudioClip* clip, float gain = 1, float pitch = 1,
                               bool loop = false);
    /// Plays an entry of the object's `AudioClipsList`; a negative index picks one at random.
    AudioSource* PlayAudioClip(const SceneObject& owner, int index);
    /// Accepts null.
    void StopAudioClip(AudioSource* source);

    // These three do nothing while muted.
    void PauseAllSounds();
    void ResumeAllSounds();
    /// Stops only what is paused.
    void StopAllSounds();

    /// Muting pauses the loops and lets the one-shots play out.
    void MuteSound(bool mute);

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    struct Slot {
        Handle<AudioSource> source;
        /// Silences the end of the one-shot that the source holds.
        RoutineHandle guard;
    };

    Slot* TakeSlot();
    void Pause(AudioSource& source);

    /// From the least to the most recently handed out.
    std::vector<Slot> audioSources_;
    std::vector<Handle<AudioSource>> audioSourcesPaused_;
    bool mute_ = false;
};

}  // namespace vorl
