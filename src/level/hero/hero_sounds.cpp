/*
 * Plays the hero's sounds and keeps the timers behind them, which run only through Update.
 */
#include "level/hero/hero_sounds.h"

#include "engine/core/random.h"
#include "level/effects/level_sound.h"

namespace vorl {
namespace {

constexpr float kPitchStep = 0.02f;
/// One dash in this many gets the mask's cry, and then none for as many dashes.
constexpr int kMaskSoundRarity = 10;
constexpr float kNewZoneFlightTime = 1.2f;

}  // namespace

void RisingSound::Play() {
    // After a silence has put the pitch back to 1, the first play is at 1.02 and the fifth at 1.1.
    pitch_ += kPitchStep;
    silence_.left = delay_;
    PlaySound(clip, 1, pitch_);
}

void RisingSound::Update() {
    if (silence_.Tick()) pitch_ = 1;
}

void HeroSounds::PlayJump(const AudioClip* maskJumpAudio) {
    RandomStream& random = Random::cosmetic();
    const bool cry = maskSoundCooldown_ <= 0 && random.Range(0, kMaskSoundRarity) == 0;
    // Ten dashes bring this from 10 to 0 after a cry, so the eleventh is the first that may cry
    // again.
    maskSoundCooldown_ = cry ? kMaskSoundRarity : maskSoundCooldown_ - 1;
    PlaySound(cry ? maskJumpAudio : jumpAudio, 1, 1 + random.Value());
}

void HeroSounds::PlayNewZone() {
    PlaySound(newZoneStartAudio);
    newZoneLanding_.left = kNewZoneFlightTime;
}

void HeroSounds::Update() {
    if (newZoneLanding_.Tick()) PlaySound(newZoneEndAudio);
    for (RisingSound* sound : {&coinAudio, &dotAudio, &iceAudio, &tramplinAudio}) sound->Update();
}

}  // namespace vorl
