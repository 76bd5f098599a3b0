/*
 * Ties each kind of level object to the way it is placed, pooled, named as a harm and treated on a
 * revive. A tile code goes through LevelKindOf to its TileKind, then by that kind's name to an
 * entry of one shared table. The entry's place function, where it has one, borrows an object from
 * the pool, sets what the tile decides and resets the object, so the pool and the current run must
 * exist by then.
 */
#include "level/level_kinds.h"

#include <algorithm>

#include "engine/core/random.h"
#include "level/hazards/bat_controller.h"
#include "level/hazards/bullet_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/rock_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/hazards/snake_part_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/pickups/coin_controller.h"
#include "level/pickups/dot_controller.h"
#include "level/pickups/ice_controller.h"
#include "level/pickups/powerup_controller.h"
#include "level/pickups/star_controller.h"
#include "level/run/game_controller.h"
#include "level/tags.h"
#include "level/tiles/close_brick_controller.h"
#include "level/tiles/exit_controller.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/rotor_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "level/tiles/tramplin_controller.h"
#include "level/tiles/wall_controller.h"

namespace vorl {
namespace {

using enum Revive;

// Counted for each look by itself: the wall pool asks for (kWallStyleCount + 2) * 200 copies in
// all, the two being the bonus and wheels walls.
constexpr int kWallsOfEachLook = 200;
/// For a template that is only made when a level needs it.
constexpr int kOnDemand = 0;

std::vector<PreloadEntry> WallPool() {
    std::vector<PreloadEntry> pool;
    // Each style needs a template name of its own, because the pool keeps its copies by name, and
    // a second preload under the same name destroys the free copies of the first.
    for (int style = 0; style < kWallStyleCount; ++style)
        pool.push_back({WallTemplate(style), kWallsOfEachLook});
    pool.push_back({BonusWallTemplate(), kWallsOfEachLook});
    pool.push_back({WheelsWallTemplate(), kWallsOfEachLook});
    return pool;
}

// The recipe is a template argument and not a captured value, so each use is an ordinary function
// that fits the PlaceTile pointer.
template <Template (*Recipe)()>
GameSuperObject& Plain(const TilePlace& at) {
    return Spawn(Recipe(), at.parent, at.position);
}

/// A tile that points sets its object off that way.
template <class T, Template (*Recipe)()>
GameSuperObject& Aimed(const TilePlace& at) {
    // Set before the reset, so that OnReset already sees it, and on every placing, because a copy
    // from the pool may still hold the direction of its last tile.
    return Spawn<T>(Recipe(), at.parent, at.position,
                    [&](T& aimed) { aimed.direction = TileDirection(at.tile); });
}

// Aimed does not fit here, since a bat takes its direction in moveDirection.
GameSuperObject& PlaceBat(const TilePlace& at) {
    return Spawn<BatController>(BatTemplate(), at.parent, at.position,
                                [&](auto& bat) { bat.moveDirection = TileDirection(at.tile); });
}

GameSuperObject& PlaceIce(const TilePlace& at) {
    // With a coinChance of 0.3, a draw of 0.29 puts a coin in the ice and a draw of 0.31 does not.
    const bool holdsCoin = Random::Value() < gc()->tuning.coinChance;
    // Zero is written too, or a reused copy could keep the coin of an earlier tile.
    return Spawn<IceController>(IceTemplate(), at.parent, at.position,
                                [&](auto& ice) { ice.addCoinsValue = holdsCoin ? 1 : 0; });
}

GameSuperObject& PlaceCloseBrick(const TilePlace& at) {
    return Spawn<CloseBrickController>(CloseBrickTemplate(), at.parent, at.position,
                                       [&](auto& brick) { brick.wallIndex = at.wallsIndex; });
}

GameSuperObject& PlacePowerup(const TilePlace& at) {
    switch (at.tile) {
        case LevelTileType::PowerupFreeze:
            return Spawn(PowerupTemplate(Powerup::Freeze), at.parent, at.position);
        case LevelTileType::PowerupMagnet:
            return Spawn(PowerupTemplate(Powerup::Magnet), at.parent, at.position);
        case LevelTileType::PowerupScoreBoost:
            return Spawn(PowerupTemplate(Powerup::ScoreBooster), at.parent, at.position);
        // A new power-up needs a case of its own above, or its tile would give a CoinAddict.
        default: return Spawn(PowerupTemplate(Powerup::CoinAddict), at.parent, at.position);
    }
}

/// Each: the kind, how one of its tiles is placed, its pool, the tag that harms, the name of that
/// harm, and what a revive does. The pool is filled in this order, and the walls come first.
// NOLINTNEXTLINE(readability-function-size): one table, a kind to an entry, read best whole.
std::vector<LevelKind> MakeKinds() {
    // Each name must match that of its TileKind exactly, or LevelKindOf finds nothing for those
    // tiles. The harm tag may belong to another template of the entry than the one placed, as the
    // cannon's is that of its bullet. A pool count of zero makes no copies up front; the pool
    // makes one when it is asked and has none free.
    return {
        {"wall", nullptr, WallPool(), nullptr, "", Stays},
        {"exit", Plain<ExitTemplate>, {{ExitTemplate(), 1}}, nullptr, "", Stays},
        {"star", Plain<StarTemplate>, {{StarTemplate(), 3}}, nullptr, "", Stays},
        {"spikes", nullptr, {{SpikesTemplate(), 50}}, Tags::kSpikes, "spikes", Stays},
        {"pop-up spikes",
         nullptr,
         {{MSpikesTemplate(), 50}},
         Tags::kSpikesM,
         "a pop-up spike",
         Stays},
        {"coin", Plain<CoinTemplate>, {{CoinTemplate(), 100}}, nullptr, "", Stays},
        {"dot", Plain<DotTemplate>, {{DotTemplate(), 200}}, nullptr, "", Stays},
        {"ice", PlaceIce, {{IceTemplate(), 20}}, nullptr, "", Stays},
        {"close brick", PlaceCloseBrick, {{CloseBrickTemplate(), 2}}, nullptr, "", Stays},
        {"bonus door", Plain<BonusDoorTemplate>, {{BonusDoorTemplate(), 2}}, nullptr, "", Stays},
        {"zone exit", Plain<ZoneExitTemplate>, {{ZoneExitTemplate(), 2}}, nullptr, "", Stays},
        {"bat", PlaceBat, {{BatTemplate(), 20}}, Tags::kBat, "a bat", RemovedNearby},
        {"cannon",
         Aimed<CannonController, CannonTemplate>,
         {{CannonTemplate(), 20}, {BulletTemplate(), kOnDemand}},
         Tags::kBullet,
         "a bullet",
         Stays},
        {"fish", Plain<FishTemplate>, {{FishTemplate(), 20}}, Tags::kFishSpikes, "a fish", Stays},
        {"teeth",
         Aimed<TeethController, TeethTemplate>,
         {{TeethTemplate(), 10}},
         Tags::kTeeth,
         "teeth",
         RemovedLevelWithHero},
        {"portal", nullptr, {{PortalTemplate(), 30}}, nullptr, "", Stays},
        {"tramplin",
         Aimed<TramplinController, TramplinTemplate>,
         {{TramplinTemplate(), 20}},
         nullptr,
         "",
         Stays},
        {"platform",
         nullptr,
         {{PlatformTemplate(), 10}, {PlatformBrickTemplate(), 30}},
         nullptr,
         "",
         Stays},
        {"power-up",
         PlacePowerup,
         {{PowerupTemplate(Powerup::CoinAddict), 2},
          {PowerupTemplate(Powerup::Freeze), 2},
          {PowerupTemplate(Powerup::Magnet), 2},
          {PowerupTemplate(Powerup::ScoreBooster), 2}},
         nullptr,
         "",
         Stays},
        {"monkeys",
         nullptr,
         {{RockTemplate(), 3}, {MonkeyTemplate(), 3}, {TriggerMonkeyTemplate(), 10}},
         Tags::kRock,
         "a monkey's rock",
         Stays},
        {"snake entrance",
         nullptr,
         {{SnakeTemplate(), 2}, {SnakePartTemplate(), 25}},
         Tags::kSnake,
         "a snake",
         Stays},
        {"snake trigger", nullptr, {{TriggerSnakeTemplate(), 6}}, nullptr, "", Stays},
        {"light ball",
         nullptr,
         {{LightBallTemplate(), kOnDemand}},
         Tags::kLightBall,
         "a light ball",
         SentBackNearby},
        {"light ball trigger",
         nullptr,
         {{LightBallTriggerTemplate(), kOnDemand}},
         nullptr,
         "",
         Stays},
        {"timer wall",
         Plain<TimerWallTemplate>,
         {{TimerWallTemplate(), kOnDemand}},
         nullptr,
         "",
         Stays},
        {"rotor", nullptr, {{RotorTemplate(), kOnDemand}}, nullptr, "", Stays},
        // The snake comes out of its entrance and goes into its exit, the hero is placed at the
        // start.
        {"snake exit", nullptr, {}, nullptr, "", Stays},
        {"start", nullptr, {}, nullptr, "", Stays},
        {"hero", nullptr, {}, nullptr, "", Stays},
        {"empty", nullptr, {}, nullptr, "", Stays},
    };
}

}  // namespace

const std::vector<LevelKind>& LevelKinds() {
    // Built once, on the first call, and constant from then on, so the pointers that LevelKindOf
    // hands out are not upset by later calls.
    static const std::vector<LevelKind> kinds = MakeKinds();
    return kinds;
}

const LevelKind* LevelKindOf(LevelTileType tile) {
    const TileKind* tiles = KindOf(tile);
    if (!tiles) return nullptr;
    // Searches by name from the top, so the first of two entries with the same name would win; a
    // tile whose kind is named "bat" leads to the entry with PlaceBat.
    const auto found = std::ranges::find(LevelKinds(), tiles->name, &LevelKind::kind);
    // A found entry may still have a null place, as "portal" does, so a caller has to test both
    // before placing.
    return found == LevelKinds().end() ? nullptr : &*found;
}

}  // namespace vorl
