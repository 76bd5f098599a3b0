#include "level/builder/section_builder.h"

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "level/hazards/bat_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/pickups/coin_controller.h"
#include "level/pickups/ice_controller.h"
#include "level/pickups/powerup_controller.h"
#include "level/pickups/star_controller.h"
#include "level/run/game_controller.h"
#include "level/tiles/close_brick_controller.h"
#include "level/tiles/exit_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "level/tiles/tramplin_controller.h"

namespace vorl {
namespace {

using Tile = LevelTileType;

constexpr NeighbourMask kHallCeiling{0, 0, 0, 1, 0, 1, 1, 1, 1};
constexpr NeighbourMask kHallFloor{1, 1, 1, 1, 0, 1, 0, 0, 0};

/// The template of a tile whose object needs no setting up; empty for any other.
Template PlainTemplate(Tile tile) {
    switch (tile) {
        case Tile::Dot: return DotTemplate();
        case Tile::Coin: return CoinTemplate();
        case Tile::Star: return StarTemplate();
        case Tile::Exit: return ExitTemplate();
        case Tile::ZoneExit: return ZoneExitTemplate();
        case Tile::BonusDoor: return BonusDoorTemplate();
        case Tile::Fish: return FishTemplate();
        case Tile::TimerWall: return TimerWallTemplate();
        case Tile::PowerupCoinAddict: return PowerupTemplate(Powerup::CoinAddict);
        case Tile::PowerupFreeze: return PowerupTemplate(Powerup::Freeze);
        case Tile::PowerupMagnet: return PowerupTemplate(Powerup::Magnet);
        case Tile::PowerupScoreBoost: return PowerupTemplate(Powerup::ScoreBooster);
        default: return {};
    }
}

}  // namespace

SectionBuilder::SectionBuilder(SceneObject& parent, Vec2 origin, SectionSettings settings,
                               bool endlessMode)
    : parent_(parent),
      origin_(origin),
      settings_(std::move(settings)),
      endlessMode_(endlessMode),
      grid_(settings_),
      walled_(grid_) {}

bool SectionBuilder::InvertSectionLines() {
    if (settings_.inverted) grid_.InvertSectionLines();
    return settings_.inverted;
}

bool SectionBuilder::RemoveEnemies() {
    if (settings_.removeEnemies) grid_.RemoveEnemies();
    return settings_.removeEnemies;
}

void SectionBuilder::ProcessPointsAndCoins() {
    GameController& run = *GameController::instance();
    const float chance =
        settings_.bonusSection ? run.tuning.bonusCoinChance : run.tuning.coinChance;
    grid_.ProcessPointsAndCoins(chance, run.powerups.dotsToCoinsCount, run.powerups.addPowerup);
}

void SectionBuilder::AddOthersTiles() {
    DataManager& dm = *DataManager::Instance();
    for (int index = 0; index < grid_.size(); ++index) {
        const Tile tile = grid_.tiles[index];
        if (tile == Tile::Dot || tile == Tile::Coin) dm.setStageDotsAll(dm.stageDotsAll() + 1);
        if (tile == Tile::BonusDoor) AddBonusHall(index);
        AddSingleTile(index);
    }
}

Vec2 SectionBuilder::PositionOf(int index) const {
    return origin_ + Vec2(grid_.CellOf(index)) * kTileSize;
}

NeighbourMask SectionBuilder::NeighboursOf(int index) const {
    return grid_.CalculateNeighboursForIndex(index, openEnds());
}

void SectionBuilder::AddSingleTile(int index) const {
    const Tile tile = grid_.tiles[index];
    if (const Template plain = PlainTemplate(tile)) {
        Place(plain, index);
    } else if (tile == Tile::Ice) {
        const bool holdsCoin = Random::Value() < GameController::instance()->tuning.coinChance;
        Place<IceController>(IceTemplate(), index,
                             [&](auto& ice) { ice.addCoinsValue = holdsCoin ? 1 : 0; });
    } else if (tile == Tile::CloseBrick) {
        Place<CloseBrickController>(CloseBrickTemplate(), index,
                                    [&](auto& brick) { brick.wallIndex = settings_.wallsIndex; });
    } else {
        AddDirectedTile(index);
    }
}

void SectionBuilder::AddDirectedTile(int index) const {
    const Tile tile = grid_.tiles[index];
    const Vec2 direction = TileDirection(tile);
    const auto aim = [direction](auto& object) { object.direction = direction; };
    if (IsTileCannon(tile)) {
        JoinRotor(Place<CannonController>(CannonTemplate(), index, aim), index);
    } else if (IsTileTramplin(tile)) {
        JoinRotor(Place<TramplinController>(TramplinTemplate(), index, aim), index);
    } else if (IsTileTeeth(tile)) {
        Place<TeethController>(TeethTemplate(), index, aim);
    } else if (IsTileBat(tile)) {
        Place<BatController>(BatTemplate(), index,
                             [&](auto& bat) { bat.moveDirection = direction; });
    }
}

void SectionBuilder::AddBonusHall(int doorIndex) const {
    const float stride = grid_.CellOf(doorIndex).x == 0 ? -kTileSize : kTileSize;
    const Vec2 up{0, kTileSize};
    for (int i = 1; i <= kHallLength; ++i) {
        const Vec2 middle = PositionOf(doorIndex) + Vec2(stride * static_cast<float>(i), 0);
        AddTileWall(parent_, middle + up, kHallCeiling, settings_.wallsIndex);
        AddTileWall(parent_, middle - up, kHallFloor, settings_.wallsIndex);
    }
}

}  // namespace vorl
