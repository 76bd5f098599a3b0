#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace vorl {

/// The game's scenes, in the order of their indices.
std::vector<Template> GameScenes();

}  // namespace vorl
