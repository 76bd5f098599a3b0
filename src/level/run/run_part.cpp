/*
 * Draws a duration from `base` up to `base` plus `spread`.
 */
#include "level/run/run_part.h"

#include "engine/core/random.h"

namespace vorl {

float DrawCooldown(float base, float spread) {
    return base + Random::Value() * spread;
}

}  // namespace vorl
