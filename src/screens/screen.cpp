#include "screens/screen.h"

#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "services/audio/sound_controller.h"

namespace vorl {

void PlaySound(std::string_view clip, float pitch) {
    SoundController::instance()->PlayAudioClip(Resources::GetClip(clip), 1, pitch);
}

void SoundLoop::Play(std::string_view clip) {
    Stop();
    source_ = SoundController::instance()->PlayAudioClip(Resources::GetClip(clip), 1, 1, true);
}

void SoundLoop::Stop() {
    AudioSource* source = std::exchange(source_, nullptr);
    // A source that no longer loops has been lent to another sound meanwhile.
    if (source && source->loop()) source->Stop();
}

}  // namespace vorl
