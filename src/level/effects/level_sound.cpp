/*
 * Plays single clips, or does nothing while there is no sound controller, and makes hazards
 * quieter with distance.
 */
#include "level/effects/level_sound.h"

#include "services/audio/sound_controller.h"

namespace vorl {

void PlaySound(const AudioClip* clip, float gain, float pitch) {
    if (SoundController* sound = SoundController::instance())
        sound->PlayAudioClip(clip, gain, pitch);
}

// Falls with the squared distance. By default earshot ends at 1.5, and a source 0.75 away gives 1
// - 0.5625 / 2.25 = 0.75.
float GainAtDistance(Vec2 source, Vec2 hero, float sqrEarshot) {
    return Clamp01(1 - SqrLength(source - hero) / sqrEarshot);
}

void PlaySoundAt(const AudioClip* clip, Vec2 source, Vec2 hero) {
    if (const float gain = GainAtDistance(source, hero); gain > 0) PlaySound(clip, gain);
}

}  // namespace vorl
