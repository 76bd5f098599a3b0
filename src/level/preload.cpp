#include "level/preload.h"

#include "level/effects/effect_templates.h"
#include "level/effects/wind_controller.h"
#include "level/hazards/bat_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/rock_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/hero/player_trail_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/pickups/powerup_controller.h"
#include "level/pickups/star_controller.h"
#include "level/tiles/close_brick_controller.h"
#include "level/tiles/exit_controller.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/tramplin_controller.h"

namespace vorl {
namespace {

constexpr int kWallsOfEachLook = 200;

}  // namespace

std::vector<PreloadEntry> PreloadTable() {
    std::vector<PreloadEntry> table{
        {BonusWallTemplate(), kWallsOfEachLook},
        {WheelsWallTemplate(), kWallsOfEachLook},
        {ExitTemplate(), 1},
        {StarTemplate(), 3},
        {SpikesTemplate(), 50},
        {MSpikesTemplate(), 50},
        {CoinTemplate(), 100},
        {DotTemplate(), 200},
        {IceTemplate(), 20},
        {CloseBrickTemplate(), 2},
        {BonusDoorTemplate(), 2},
        {ZoneExitTemplate(), 2},
        {BatTemplate(), 20},
        {CannonTemplate(), 20},
        {FishTemplate(), 20},
        {TeethTemplate(), 10},
        {PortalTemplate(), 30},
        {TramplinTemplate(), 20},
        {PlatformTemplate(), 10},
        {PlatformBrickTemplate(), 30},
        {PowerupTemplate(Powerup::CoinAddict), 2},
        {PowerupTemplate(Powerup::Freeze), 2},
        {PowerupTemplate(Powerup::Magnet), 2},
        {PowerupTemplate(Powerup::ScoreBooster), 2},
        {RockTemplate(), 3},
        {MonkeyTemplate(), 3},
        {SnakeTemplate(), 2},
        {SnakePartTemplate(), 25},
        {TriggerMonkeyTemplate(), 10},
        {TriggerSnakeTemplate(), 6},
        {BulletBangEffectTemplate(), 10},
        {CannonAttackEffectTemplate(), 10},
        {CoinPickEffectTemplate(), 30},
        {DotPickEffectTemplate(), 30},
        {IceDestroyEffectTemplate(), 20},
        {PlayerDeathEffectTemplate(), 2},
        {PlayerJumpEffectTemplate(), 5},
        {PlayerLandingEffectTemplate(), 5},
        {PlayerSaveEffectTemplate(), 2},
        {PlayerTrailTemplate(), 5},
        {PortalEnterEffectTemplate(), 10},
        {PowerupEffectTemplate(), 10},
        {PowerupPickEffectTemplate(), 5},
        {Run1EffectTemplate(), 20},
        {Run2EffectTemplate(), 20},
        {ShieldEffectTemplate(), 2},
        {SnakeExitEffectTemplate(), 20},
        {WallDamageEffectTemplate(), 20},
        {WindParticleTemplate(), 40},
    };
    for (int style = 0; style < kWallStyleCount; ++style) {
        table.insert(table.begin() + style, {WallTemplate(style), kWallsOfEachLook});
    }
    return table;
}

void PreloadLevelObjects() {
    for (const PreloadEntry& entry : PreloadTable()) {
        LevelObjectPool::Instance()->PreloadSceneObjects(entry.recipe, entry.count);
    }
}

}  // namespace vorl
