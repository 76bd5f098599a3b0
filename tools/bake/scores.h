#pragma once

#include "bake/notation.h"

namespace vorl {

/// A sound effect: each line is a layer, "WAVE PITCH,PITCH,... options".
Score ReadRecipe(const Block& block);

/// A looping piece of music: "voice NAME WAVE PITCH options" lines, and bars for each voice.
Score ReadTune(const Block& block);

/// The clips of .sound and .tune files. docs/assets.md describes both formats.
std::vector<Score> ReadScores(std::span<const Source> sources);

}  // namespace vorl
