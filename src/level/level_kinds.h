#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/maps/level_tile_type.h"
#include "engine/core/math.h"
#include "level/preload.h"

namespace vorl {

/// What a revive does to the objects of a kind that would end the new life as it begins.
enum class Revive : std::uint8_t {
    Stays,
    /// Those near the hero or the checkpoint are removed.
    RemovedNearby,
    /// Those level with the hero, on either side, are removed.
    RemovedLevelWithHero,
    /// Those near the hero or the checkpoint go back to their tiles.
    SentBackNearby,
};

class GameSuperObject;
class SceneObject;

/// Where one tile's object goes.
struct TilePlace {
    SceneObject& parent;
    Vec2 position;
    LevelTileType tile;
    /// The look of the section's walls.
    int wallsIndex;
};

/// Takes the object of one tile into the level.
using PlaceTile = GameSuperObject& (*)(const TilePlace& place);

/// The game's side of a kind of level object, whose tiles are its `TileKind` of the same name.
struct LevelKind {
    /// Takes every field, so that a kind cannot be declared without one.
    LevelKind(std::string_view kind, PlaceTile place, std::vector<PreloadEntry> pool,
              const char* harm, std::string_view killer, Revive revive)
        : kind(kind),
          place(place),
          pool(std::move(pool)),
          harm(harm),
          killer(killer),
          revive(revive) {}

    std::string_view kind;
    /// For a kind whose every tile stands alone; null for one that a pass of the builder of its own
    /// builds, or that places nothing.
    PlaceTile place;
    /// The templates of its objects, and how many of each a run is likely to need at once.
    std::vector<PreloadEntry> pool;
    /// The tag of what harms the hero on touch, which `PlayerController::TouchHazard` handles;
    /// null for a kind that never does.
    const char* harm;
    /// How a report of the hero's death names it.
    std::string_view killer;
    Revive revive;
};

/// One for every `TileKind`.
const std::vector<LevelKind>& LevelKinds();
/// That of the tile's kind; null for a code that places nothing.
const LevelKind* LevelKindOf(LevelTileType tile);

}  // namespace vorl
