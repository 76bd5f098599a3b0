#pragma once

#include <vector>

#include "data/records/powerup.h"
#include "level/builder/section_settings.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/wall_controller.h"

namespace vorl {

/// A moving platform, as it is cut from a grid.
struct PlatformShape {
    /// The tile at the bottom left of its box.
    int corner = 0;
    LevelTileType code = LevelTileType::None;
    PlatformController::BricksMatrix bricks;
};

/// The edge rows of the sections that lie beyond a section's bottom and top rows. Empty where
/// none is known.
struct SectionEdges {
    Tiles below;
    Tiles above;
};

/// A section's working copy of its tiles, with the passes that only read or rewrite tiles. A tile's
/// index counts along the rows, from the bottom left.
class SectionGrid {
public:
    explicit SectionGrid(const SectionSettings& settings);

    Tiles tiles;

    int size() const { return static_cast<int>(tiles.size()); }
    glm::ivec2 CellOf(int index) const { return {index % width_, index / width_}; }
    int IndexOf(glm::ivec2 cell) const { return cell.y * width_ + cell.x; }

    void InvertSectionLines() { MirrorTiles(tiles, width_); }
    void RemoveEnemies();
    /// Coin tiles stay coins with `coinChance`, else become dots. While `dotsToCoinsCount` lasts,
    /// both kinds become coins. A waiting `addPowerup` takes the place of one coin tile.
    void ProcessPointsAndCoins(float coinChance, int& dotsToCoinsCount, Powerup& addPowerup);

    /// Empty for a row that the section lacks.
    Tiles Row(int row) const;

    /// Beyond the sides all is wall. Beyond the top and bottom rows lies the edge row of the
    /// section there, where `beyond` knows it. Else the edge row goes on, unless the section has
    /// `openEnds`: then only its side walls do.
    NeighbourMask CalculateNeighboursForIndex(int tIndex, bool openEnds,
                                              const SectionEdges& beyond = {}) const;

    /// The tiles that turn with the rotor at `index`.
    std::vector<int> CountRotorParts(int index) const;
    /// The platform tile at `index`, and the tiles of the same code that are joined to it.
    std::vector<int> FindBrickNeighbours(int index) const;
    /// Takes every platform tile out. Tiles of one code that touch make a platform, which also
    /// takes every other platform tile in its box.
    std::vector<PlatformShape> CutPlatforms();

private:
    bool Contains(glm::ivec2 cell) const;
    /// `start`, and the tiles that `belongs` accepts and that are joined to it side by side.
    template <class Predicate>
    std::vector<int> Flood(int start, Predicate belongs) const;
    PlatformShape CutPlatform(int start);

    int width_;
    int height_;
};

}  // namespace vorl
