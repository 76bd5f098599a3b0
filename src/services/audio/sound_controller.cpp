/*
 * Plays sounds on a pool of sources that is filled once, on waking. Each sound takes a slot, which
 * moves to the back of the pool, so a search from the front meets the one handed out longest ago
 * first. Pausing records the sources it stopped, and resuming or stopping them all works through
 * that record alone. The mute flag turns new sounds away.
 */
#include "services/audio/sound_controller.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

constexpr float kMasterGain = 0.8f;
/// Every one-shot ends in this much padding, which is not to be heard.
constexpr float kMutedTail = 0.08f;

Routine MuteTail(Handle<AudioSource> source, float clipLength) {
    co_await Seconds(clipLength - kMutedTail);
    if (source) source->setVolume(0);
}

}  // namespace

SoundController* SoundController::instance() {
    return PerGame<Handle<SoundController>>();
}

void SoundController::OnWake() {
    PerGame<Handle<SoundController>>() = this;
    mute_ = dm().muteSound();
    audioSourcesPaused_.reserve(sourcesCount);
    for (int i = 0; i < sourcesCount; ++i)
        audioSources_.push_back({object().Add<AudioSource>(), {}});
}

void SoundController::OnEnable() {
    ListenWhileEnabled(DataManager::OnSoundMute, [this](bool mute) { MuteSound(mute); });
}

AudioSource* SoundController::PlayAudioClip(const AudioClip* clip, float gain, float pitch,
                                            bool loop) {
    Slot* slot = clip && !mute_ ? TakeSlot() : nullptr;
    if (!slot) return nullptr;

    AudioSource& source = *slot->source;
    source.setClip(clip);
    source.setVolume(gain * kMasterGain);
    source.setPitch(pitch);
    source.setLoop(loop);
    source.Play();
    // A loop has no end to silence, so it gets no guard.
    if (!loop) slot->guard = StartRoutine(MuteTail(source, clip->length()));
    return &source;
}

AudioSource* SoundController::PlayAudioClip(const SceneObject& owner, int index) {
    const auto* list = owner.Find<AudioClipsList>();
    const int count = list ? static_cast<int>(list->audioClips.size()) : 0;
    // Rules out an empty list before `Random::Range` is asked for an entry.
    if (count == 0 || index >= count) return nullptr;
    return PlayAudioClip(list->audioClips[index < 0 ? Random::Range(0, count) : index]);
}

SoundController::Slot* SoundController::TakeSlot() {
    auto slot =
        std::ranges::find_if(audioSources_, [](const Slot& s) { return !s.source->isPlaying(); });
    if (slot == audioSources_.end()) {
        slot = std::ranges::find_if(audioSources_, [](const Slot& s) { return !s.source->loop(); });
    }
    if (slot == audioSources_.end()) return nullptr;

    // What the source held is gone: neither its guard nor its pause may touch the next sound.
    slot->guard.Stop();
    std::erase(audioSourcesPaused_, slot->source.get());
    // Keeps the pool in order of use: taking B from A, B, C, D leaves A, C, D, B. The iterator may
    // then point at another slot, so the result comes from the back.
    std::rotate(slot, slot + 1, audioSources_.end());
    return &audioSources_.back();
}

void SoundController::StopAudioClip(AudioSource* source) {
    if (source) source->Stop();
}

void SoundController::Pause(AudioSource& source) {
    // Keeps sounds that have ended out of the record, or resuming would act on them too.
    if (!source.isPlaying()) return;
    source.Pause();
    audioSourcesPaused_.emplace_back(source);
}

void SoundController::PauseAllSounds() {
    if (mute_) return;
    for (const Slot& slot : audioSources_) Pause(*slot.source);
}

void SoundController::ResumeAllSounds() {
    if (mute_) return;
    for (const auto& source : audioSourcesPaused_) source->Resume();
    audioSourcesPaused_.clear();
}

void SoundController::StopAllSounds() {
    if (mute_) return;
    for (const auto& source : audioSourcesPaused_) source->Stop();
    audioSourcesPaused_.clear();
}

void SoundController::MuteSound(bool mute) {
    // Set first, since `ResumeAllSounds` returns at once while the flag is up.
    mute_ = mute;
    if (!mute) {
        ResumeAllSounds();
        return;
    }
    for (const Slot& slot : audioSources_) {
        if (slot.source->loop()) Pause(*slot.source);
    }
}

}  // namespace vorl
