/*
 * Keeps one consent component reachable from anywhere and, once personal data is to be deleted,
 * stops time and mutes all audio.
 */
#include "services/native/gdpr.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/core/log.h"
#include "services/audio/music_controller.h"
#include "services/audio/sound_controller.h"

namespace vorl {

GDPR* GDPR::instance() {
    return PerGame<Handle<GDPR>>();
}

void GDPR::OnWake() {
    Log::White("GDPR: OnWake");
    // A later component simply takes the place of an earlier one.
    PerGame<Handle<GDPR>>() = this;
    // Without this the component would go with its scene and instance() would lose it.
    object().KeepAcrossScenes();
}

void GDPR::Initialize(const std::function<void(bool consent)>& /*callback*/) {
    Log::White("GDPR: Initialize");
}

void GDPR::OnPersonalDataDeletingDetect() {
    Log::White("GDPR: OnPersonalDataDeletingDetect");
    Time::setScale(0);
    // Either controller may be absent, so each is tested by itself and one can be silenced without
    // the other.
    if (auto* music = MusicController::instance()) music->MuteMusic(true);
    if (auto* sound = SoundController::instance()) {
        sound->StopAllSounds();
        sound->MuteSound(true);
    }
}

}  // namespace vorl
