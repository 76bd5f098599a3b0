#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace vorl {

/// Plays one track at a time on its object's source, and follows the player's music setting. A
/// track keeps its place while muted: unmuting finds it where it would have got to.
class MusicController : public Component {
public:
    /// The last one to wake: the game scene's. Null when there is none.
    static MusicController* instance();

    /// Starts `playbackShift` seconds into the track. A missing or empty clip only ends the last
    /// one.
    void FadeAudioClipIn(const AudioClip* clip, float time, float playbackShift = 0);
    /// The track plays on, unheard, until the next one replaces it.
    void FadeMusicOut(float time);
    /// Seconds into the track; pass it back to go on from there.
    float musicPlaybackShift() const { return source_->time(); }

    void MuteMusic(bool mute);

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    Routine Fade(float target, float fadeTime);

    /// Disabled means muted.
    Handle<AudioSource> source_;
    /// When the track would have started from its beginning.
    double musicStartTime_ = 0;
    bool musicOn_ = false;
};

}  // namespace vorl
