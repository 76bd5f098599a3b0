#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace vorl {

struct PreloadEntry {
    Template recipe;
    int count = 0;
};

/// What a run is likely to need at once, so that building a level creates next to nothing: the
/// pools of the level kinds, then the effects.
std::vector<PreloadEntry> PreloadTable();

/// Fills the level-object pool from the table, once, behind the loading bar.
void PreloadLevelObjects();

}  // namespace vorl
