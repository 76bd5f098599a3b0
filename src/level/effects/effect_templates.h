#pragma once

#include "engine/scene/template.h"

namespace vorl {

// The hero's

Template PlayerJumpEffectTemplate();
Template PlayerLandingEffectTemplate();
Template PlayerDeathEffectTemplate();
Template PlayerSaveEffectTemplate();
Template PortalEnterEffectTemplate();
/// Loops until it is removed.
Template ShieldEffectTemplate();
Template Run1EffectTemplate();
Template Run2EffectTemplate();

// Pickups and tiles

Template DotPickEffectTemplate();
Template CoinPickEffectTemplate();
Template PowerupPickEffectTemplate();
Template PowerupEffectTemplate();
Template IceDestroyEffectTemplate();
Template CreateBrickEffectTemplate();

// Hazards

/// The end of any creature, rock or bullet.
Template DestroyEffectTemplate();
Template BulletBangEffectTemplate();
Template CannonAttackEffectTemplate();
/// These three go on until they are removed.
Template SnakeExitEffectTemplate();
Template SnakeExitUpEffectTemplate();
Template WallDamageEffectTemplate();

}  // namespace vorl
