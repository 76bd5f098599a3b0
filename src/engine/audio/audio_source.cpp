/*
 * Turns a component's calls into changes of its `Voice`, which the mixer picks up later.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/math.h"

namespace vorl {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::setClip(const AudioClip* clip) {
    // Stopping first also counts a seek, which makes the mixer attach the new clip.
    Stop();
    voice_->clip = clip;
}

void AudioSource::setVolume(float volume) {
    voice_->volume = Clamp01(volume);
}

void AudioSource::setPitch(float pitch) {
    voice_->pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::Play() {
    if (!clip()) return;
    // The state stays Playing, so only the seek tells the mixer to restart.
    if (isPlaying()) voice_->Seek(0);
    voice_->state = Voice::State::Playing;
}

void AudioSource::Pause() {
    if (isPlaying()) voice_->state = Voice::State::Paused;
}

void AudioSource::Resume() {
    if (voice_->state == Voice::State::Paused) voice_->state = Voice::State::Playing;
}

}  // namespace vorl
