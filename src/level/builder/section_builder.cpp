/*
 * Prepares a section's grid and places the tiles that stand alone. The early passes rewrite the
 * grid in place, and `AddOthersTiles` comes last to count the dots and coins and spawn what is
 * still there. Positions come from a tile's index by way of its cell, counted from the section's
 * origin.
 */
#include "level/builder/section_builder.h"

#include "data/data_manager.h"
#include "level/level_kinds.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

using Tile = LevelTileType;

// Three rows of three, with the wall itself in the middle as 0. Ceiling and floor are each other's
// mirror image, and the 1 on either side lets the walls run on along the hall.
constexpr NeighbourMask kHallCeiling{0, 0, 0, 1, 0, 1, 1, 1, 1};
constexpr NeighbourMask kHallFloor{1, 1, 1, 1, 0, 1, 0, 0, 0};

}  // namespace

// Members are initialised in the order they are declared: `grid_` reads `settings_`, and `walled_`
// copies `grid_`, so that order has to stay.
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
    GameController& run = *gc();
    const float chance =
        settings_.bonusSection ? run.tuning.bonusCoinChance : run.tuning.coinChance;
    grid_.ProcessPointsAndCoins(chance, run.powerups.dotsToCoinsCount, run.powerups.addPowerup);
}

void SectionBuilder::AddOthersTiles() {
    for (int index = 0; index < grid_.size(); ++index) {
        const Tile tile = grid_.tiles[index];
        // Counted this late because earlier passes turn other tiles into coins. It adds to the
        // stage's total, so several sections sum up.
        if (tile == Tile::Dot || tile == Tile::Coin) dm().setStageDotsAll(dm().stageDotsAll() + 1);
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
    const LevelKind* kind = LevelKindOf(tile);
    // Kinds without a `place` function are left out here.
    if (!kind || !kind->place) return;
    JoinRotor(kind->place({parent_, PositionOf(index), tile, settings_.wallsIndex}), index);
}

void SectionBuilder::AddBonusHall(int doorIndex) const {
    // A door in column 0 leads left, and one in any other column leads right.
    const float stride = grid_.CellOf(doorIndex).x == 0 ? -kTileSize : kTileSize;
    const Vec2 up{0, kTileSize};
    // Starts at 1, so the first pair stands one tile beyond the door. The whole hall, 2 x 114 =
    // 228 walls, is made in this one call.
    for (int i = 1; i <= kHallLength; ++i) {
        const Vec2 middle = PositionOf(doorIndex) + Vec2(stride * static_cast<float>(i), 0);
        AddTileWall(parent_, middle + up, kHallCeiling, settings_.wallsIndex);
        AddTileWall(parent_, middle - up, kHallFloor, settings_.wallsIndex);
    }
}

}  // namespace vorl
