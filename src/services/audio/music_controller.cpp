/*
 * Drives one looping source and derives the position in the track from the clock. Fading in notes
 * a start time, and unmuting subtracts it from the current time, so the track moves on while its
 * source is disabled. A flag that fading out clears tells unmuting whether to play at all.
 */
#include "services/audio/music_controller.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

constexpr float kMasterGain = 0.8f;

}  // namespace

MusicController* MusicController::instance() {
    return PerGame<Handle<MusicController>>();
}

void MusicController::OnWake() {
    PerGame<Handle<MusicController>>() = this;
    source_ = object().GetOrAdd<AudioSource>();
    source_->setLoop(true);
    source_->setEnabled(!dm().muteMusic());
}

void MusicController::OnEnable() {
    ListenWhileEnabled(DataManager::OnMusicMute, [this](bool mute) { MuteMusic(mute); });
}

void MusicController::FadeAudioClipIn(const AudioClip* clip, float time, float playbackShift) {
    musicStartTime_ = Time::now();
    musicOn_ = clip && clip->length() > 0;
    source_->setClip(clip);
    // Past this point the clip exists and its length is above zero, which the `fmod` below and the
    // one in `MuteMusic` depend on.
    if (!musicOn_) return;

    // The fade runs while muted too, so that unmuting finds the track at its volume.
    source_->setVolume(0);
    StartRoutine(Fade(1, time));
    if (!source_->enabled()) return;

    const float shift = std::fmod(std::max(playbackShift, 0.0f), clip->length());
    musicStartTime_ -= shift;
    source_->setTime(shift);
    source_->Play();
}

void MusicController::FadeMusicOut(float time) {
    musicOn_ = false;
    if (source_->enabled()) StartRoutine(Fade(0, time));
}

Routine MusicController::Fade(float target, float fadeTime) {
    const float delta = target - source_->volume();
    for (float rest = fadeTime; rest > 0;) {
        rest = std::max(rest - Time::delta(), 0.0f);
        // From silence to 1, with half the time left: (1 - 1 * 0.5) * 0.8 = 0.4.
        source_->setVolume((target - delta * rest / fadeTime) * kMasterGain);
        co_await NextFrame();
    }
}

void MusicController::MuteMusic(bool mute) {
    source_->setEnabled(!mute);
    if (mute || !musicOn_) return;
    source_->Stop();
    // A 60 second track that began 130 seconds ago goes on at 10.
    source_->setTime(
        static_cast<float>(std::fmod(Time::now() - musicStartTime_, source_->clip()->length())));
    source_->Play();
}

}  // namespace vorl
