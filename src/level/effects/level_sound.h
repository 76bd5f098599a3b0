#pragma once

#include "engine/core/math.h"

namespace vorl {

class AudioClip;

/// Plays a clip once.
void PlaySound(const AudioClip* clip, float gain = 1, float pitch = 1);

/// How loud a hazard is to the hero: 1 on the spot, falling to 0 at the end of earshot.
float GainAtDistance(Vec2 source, Vec2 hero, float sqrEarshot = 2.25f);

/// Plays a clip as loud as the hero hears it, and not at all out of earshot.
void PlaySoundAt(const AudioClip* clip, Vec2 source, Vec2 hero);

}  // namespace vorl
