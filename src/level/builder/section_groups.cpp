/*
 * Turns a section's tiles into level objects, one pass for each kind. AddRotors has to run before
 * the wall and portal passes, which look up `rotors_` to attach what they make. The wall pass
 * saves the grid in `walled_` before it clears the wall tiles, and remembers the walls of the top
 * row so that they can be redrawn when the next section is known. Portals and light balls are
 * gathered by number first and linked once the whole grid has been scanned.
 */
#include <algorithm>
#include <array>

#include "level/builder/section_builder.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/rotor_controller.h"

namespace vorl {
namespace {

using Tile = LevelTileType;

// A mask leaves its own cell at 0, so eight ones mean that the tile is enclosed on all sides,
// corners included.
constexpr int kAllNeighbours = 8;
constexpr int kWallsMadeInAFrame = 100;

/// Empty for a tile that the wall pass makes nothing of.
Template WallTemplateOf(Tile tile, int wallsIndex) {
    switch (tile) {
        case Tile::Wall: return wallsIndex < 0 ? BonusWallTemplate() : WallTemplate(wallsIndex);
        case Tile::Spikes: return SpikesTemplate();
        case Tile::MSpikes: return MSpikesTemplate();
        case Tile::BonusWall: return WheelsWallTemplate();
        default: return {};
    }
}

WallController& SpawnWall(const Template& recipe, SceneObject& parent, Vec2 position,
                          const NeighbourMask& neighbours) {
    return Spawn<WallController>(recipe, parent, position,
                                 [&](auto& wall) { wall.neighbours = neighbours; });
}

bool Buried(const NeighbourMask& neighbours) {
    return std::ranges::count(neighbours, 1) == kAllNeighbours;
}

}  // namespace

WallController& AddTileWall(SceneObject& parent, Vec2 tilePosition, const NeighbourMask& neighbours,
                            int wallsIndex) {
    return SpawnWall(WallTemplateOf(Tile::Wall, wallsIndex), parent, tilePosition, neighbours);
}

bool SectionBuilder::StockWalls() const {
    int wanted = 0;
    for (int index = 0; index < grid_.size(); ++index) {
        // The same test as in AddWalls, so that walls it would skip are not stocked.
        if (grid_.tiles[index] == Tile::Wall && !Buried(NeighboursOf(index))) ++wanted;
        // A door is counted for the walls of two hall lengths, on top of the wall tiles in the
        // grid.
        if (grid_.tiles[index] == Tile::BonusDoor) wanted += 2 * kHallLength;
    }
    const Template recipe = WallTemplateOf(Tile::Wall, settings_.wallsIndex);
    return LevelObjectPool::Instance()->Stock(recipe, wanted, kWallsMadeInAFrame) > 0;
}

void SectionBuilder::AddRotors() {
    // The tiles as they were drawn: walls that other passes have made are no part of a block.
    SectionGrid drawn(settings_);
    // The settings hold the tiles unmirrored, so a fresh copy must be mirrored too before its
    // indices fit an inverted section.
    if (settings_.inverted) drawn.InvertSectionLines();

    for (int index = 0; index < drawn.size(); ++index) {
        if (!IsTileRotor(drawn.tiles[index])) continue;
        const int direction = drawn.tiles[index] == Tile::RotationCW ? 1 : -1;
        auto& rotor = Place<RotorController>(
            RotorTemplate(), index, [&](auto& pivot) { pivot.UpdateWithDirection(direction); });
        // A tile that two rotors reach stays with the first.
        for (const int part : drawn.CountRotorParts(index)) rotors_.try_emplace(part, rotor);
    }
}

void SectionBuilder::AddWalls(SectionEdges beyond) {
    // Kept from before the tiles are cleared: the edge rows and JoinAbove still need to see the
    // walls.
    walled_ = grid_;
    beyond_ = std::move(beyond);
    for (int index = 0; index < grid_.size(); ++index) {
        const Template recipe = WallTemplateOf(grid_.tiles[index], settings_.wallsIndex);
        if (!recipe || Buried(NeighboursOf(index))) continue;
        const NeighbourMask neighbours =
            grid_.CalculateNeighboursForIndex(index, openEnds(), beyond_);
        WallController& wall = SpawnWall(recipe, parent_, PositionOf(index), neighbours);
        JoinRotor(wall, index);
        // Only walls in the top row have neighbours in the section above, so only these may need a
        // new mask later.
        if (grid_.CellOf(index).y == settings_.height - 1) topWalls_.emplace_back(index, wall);
    }
    // Left until the loop is done, because each mask has to see the wall tiles around it.
    std::ranges::replace_if(
        grid_.tiles, [](Tile tile) { return IsTileWall(tile); }, Tile::None);
}

void SectionBuilder::AddPortals() {
    std::array<std::array<PortalController*, 2>, kPortalNumbers> pairs{};
    for (int index = 0; index < grid_.size(); ++index) {
        const int number = PortalNumber(grid_.tiles[index]);
        if (number == 0) continue;
        grid_.tiles[index] = Tile::None;
        auto& portal = Place<PortalController>(PortalTemplate(), index,
                                               [](auto& lone) { lone.pairedPortal = nullptr; });
        JoinRotor(portal, index);
        // Portal numbers start at 1: the first portal numbered 3 goes into the first place of
        // pairs[2], the next one into the second.
        auto& [first, second] = pairs.at(number - 1);
        (first ? second : first) = &portal;
    }
    for (const auto& [first, second] : pairs) {
        // A number met only once has no second portal, and the first keeps the null pair it was
        // placed with.
        if (!second) continue;
        first->pairedPortal = second->object();
        second->pairedPortal = first->object();
    }
}

void SectionBuilder::AddLightBalls() {
    // Only whole pairs are reset; a ball or a trigger without its partner stays inert.
    std::array<std::pair<GameSuperObject*, LightBallTriggerController*>, kLightBallNumbers> pairs{};
    for (int index = 0; index < grid_.size(); ++index) {
        if (!IsTileLightBallOrTrigger(grid_.tiles[index])) continue;
        const Tile tile = std::exchange(grid_.tiles[index], Tile::None);
        if (const int number = LightBallNumber(tile)) {
            pairs.at(number - 1).first = &Borrow(LightBallTemplate(), parent_, PositionOf(index));
        } else {
            // A tile that passed the test above and has no ball number is a trigger; its numbers
            // start at 1 as well.
            pairs.at(LightBallTriggerNumber(tile) - 1).second = &Borrow<LightBallTriggerController>(
                LightBallTriggerTemplate(), parent_, PositionOf(index));
        }
    }
    for (const auto& [ball, trigger] : pairs) {
        if (!ball || !trigger) continue;
        ball->Reset();
        // The trigger is given its ball before its own Reset, and after the ball has been reset.
        trigger->lightBall = ball->object();
        trigger->Reset();
    }
}

void SectionBuilder::AddPlatforms() {
    // Taken by reference and not const, so that the bricks can be moved out below.
    for (PlatformShape& shape : grid_.CutPlatforms()) {
        Place<PlatformController>(PlatformTemplate(), shape.corner, [&](auto& platform) {
            platform.moveDirection = TileDirection(shape.code);
            platform.bricksMatrix = std::move(shape.bricks);
        });
    }
}

// Links both ways: the part learns its rotor, and the rotor lists the part among its tiles. A tile
// that no rotor reaches has no entry, and its part is left as it was.
void SectionBuilder::JoinRotor(GameSuperObject& part, int index) const {
    const auto entry = rotors_.find(index);
    if (entry == rotors_.end()) return;
    part.rc = entry->second;
    part.rc->AddTile(part.object());
}

}  // namespace vorl
