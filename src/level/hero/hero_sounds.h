#pragma once

#include "engine/core/timer.h"

namespace vorl {

class AudioClip;

/// A sound that climbs in pitch for as long as it is repeated quickly.
class RisingSound {
public:
    /// After a silence of `delay` seconds the pitch is back where it began.
    explicit RisingSound(float delay) : delay_(delay) {}

    const AudioClip* clip = nullptr;

    void Play();
    void Update();

private:
    float delay_;
    float pitch_ = 1;
    Countdown silence_;
};

/// The hero's clips, and the few that have a memory.
class HeroSounds {
public:
    const AudioClip* jumpAudio = nullptr;
    const AudioClip* landAudio = nullptr;
    const AudioClip* deathAudio = nullptr;
    const AudioClip* newZoneStartAudio = nullptr;
    const AudioClip* newZoneEndAudio = nullptr;
    const AudioClip* portalAudio = nullptr;
    const AudioClip* exitAudio = nullptr;
    const AudioClip* reviveAudio = nullptr;
    const AudioClip* starAudio = nullptr;
    RisingSound coinAudio{0.1f};
    RisingSound dotAudio{0.1f};
    RisingSound iceAudio{0.1f};
    RisingSound tramplinAudio{0.3f};

    /// Now and then, but never twice in short order, the mask's own cry takes the jump's place.
    void PlayJump(const AudioClip* maskJumpAudio);
    /// The start of a long flight, and in due time its end.
    void PlayNewZone();
    /// Once a frame.
    void Update();

private:
    int maskSoundCooldown_ = 5;
    Countdown newZoneLanding_;
};

}  // namespace vorl
