#pragma once

#include <string>
#include <vector>

#include "engine/resources/audio_clip.h"

namespace vorl {

enum class Wave { Sine, Triangle, Saw, Pulse, Noise };

/// How a note sounds. Times are in seconds, rates in hertz.
struct Instrument {
    Wave wave = Wave::Sine;
    float gain = 1;
    /// The part of its period that a pulse is high.
    float duty = 0.5f;
    float attack = 0.002f;
    /// How a note dies over its length: 0 holds, 1 falls evenly, more is a pluck.
    float fade = 1;
    /// In semitones.
    float vibrato = 0;
    float vibratoRate = 6;
    /// The cut-off of a gentle low-pass filter.
    float tone = 6000;
    /// The delay of two ever softer repeats; 0 for none.
    float echo = 0;
};

/// In hertz, sliding over the note's length. For noise it is how often the level jumps.
struct Pitch {
    float from = 0;
    float to = 0;
};

struct Note {
    Instrument instrument;
    Pitch pitch;
    double start = 0;
    double length = 0;
};

/// A clip as notes, from a recipe or a tune.
struct Score {
    std::string name;
    /// The mix is scaled to this, as a part of full scale, so no clip can overflow.
    float peak = 0.4f;
    /// A loop's length; 0 for a one-shot.
    double loop = 0;
    std::vector<Note> notes;
};

/// The silence after a one-shot: the game mutes that much of every clip's end.
inline constexpr double kClipPadding = 0.08;

/// What rings past a loop's end is heard at its start, so that there is no seam.
AudioClip Synthesise(const Score& score);

}  // namespace vorl
