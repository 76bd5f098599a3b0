#pragma once

#include "engine/resources/sprite.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// An earned star that pops into its place on the stage-won popup, and stays.
class StageStarController : public GameSuperObject {
public:
    float animationRate = 20;
    Frames sprites;

protected:
    void OnStart() override { StartRoutine(Play()); }

private:
    Routine Play();
};

Template StageStarTemplate();

}  // namespace vorl
