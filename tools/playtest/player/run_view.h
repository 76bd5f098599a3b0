#pragma once

#include <string>

#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"
#include "mapcheck/grid.h"

namespace vorl {

// What a simulated player sees of the current run. Cells are counted from the hero's start.

/// Throws a `PlaytestError` when there is none.
GameController& CurrentRun();

Cell CellOf(const SceneObject& object);
inline Cell HeroCell() {
    return CellOf(*CurrentRun().player);
}

bool HeroIsDead();
bool HeroIsAtTheExit();
bool HeroIsInLava();
/// The likeliest cause of the death in this frame, as "a bat".
std::string Killer();

}  // namespace vorl
