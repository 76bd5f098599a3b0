#include "level/run/run_part.h"

#include "engine/core/random.h"
#include "level/run/game_controller.h"

namespace vorl {

DataManager& RunPart::dm() const {
    return run_.dm();
}

float DrawCooldown(float base, float spread) {
    return base + Random::Value() * spread;
}

}  // namespace vorl
