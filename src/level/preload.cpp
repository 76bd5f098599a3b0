/*
 * Gathers recipes with counts into one table, then asks the pool to build them ahead of play. The
 * level kinds supply their own entries, and the effects are listed here by hand.
 */
#include "level/preload.h"

#include "level/effects/effect_templates.h"
#include "level/effects/wind_controller.h"
#include "level/hero/player_trail_controller.h"
#include "level/level_kinds.h"
#include "level/level_object/level_object_pool.h"

namespace vorl {
std::vector<PreloadEntry> PreloadTable() {
    std::vector<PreloadEntry> table;
    for (const LevelKind& kind : LevelKinds()) {
        for (const PreloadEntry& entry : kind.pool) {
            // A kind may list a recipe with a count of 0, which has nothing to preload.
            if (entry.count > 0) table.push_back(entry);
        }
    }
    // These 19 rows ask for 266 objects in all, on top of what the level kinds ask for.
    table.insert(table.end(),
                 {
                     {BulletBangEffectTemplate(), 10},  {CannonAttackEffectTemplate(), 10},
                     {CoinPickEffectTemplate(), 30},    {DotPickEffectTemplate(), 30},
                     {IceDestroyEffectTemplate(), 20},  {PlayerDeathEffectTemplate(), 2},
                     {PlayerJumpEffectTemplate(), 5},   {PlayerLandingEffectTemplate(), 5},
                     {PlayerSaveEffectTemplate(), 2},   {PlayerTrailTemplate(), 5},
                     {PortalEnterEffectTemplate(), 10}, {PowerupEffectTemplate(), 10},
                     {PowerupPickEffectTemplate(), 5},  {Run1EffectTemplate(), 20},
                     {Run2EffectTemplate(), 20},        {ShieldEffectTemplate(), 2},
                     {SnakeExitEffectTemplate(), 20},   {WallDamageEffectTemplate(), 20},
                     {WindParticleTemplate(), 40},
                 });
    return table;
}

// Nothing here remembers an earlier call, so a second one would send the whole table to the pool
// again.
void PreloadLevelObjects() {
    for (const PreloadEntry& entry : PreloadTable()) {
        LevelObjectPool::Instance()->PreloadSceneObjects(entry.recipe, entry.count);
    }
}

}  // namespace vorl
