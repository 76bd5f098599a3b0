#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vorl {

// What the monkey can tell about the game.

/// The screen pixels of the buttons that are usable and not covered, the touch gate aside.
std::vector<Vec2> ReachableButtons();

/// The name of the topmost card or popup, else "Arcade", "Stage", "Shop", "Hub" or "Title".
std::string CurrentPlace();

/// A run is going on, with nothing over it.
bool TakesSwipes();

/// Why a player could do nothing just now; empty when the game listens.
std::string Deafness();

}  // namespace vorl
