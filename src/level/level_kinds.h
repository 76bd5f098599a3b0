#pragma once

#include <string_view>
#include <vector>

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

/// The game's side of a kind of level object, whose tiles are its `TileKind` of the same name.
struct LevelKind {
    /// Takes every field, so that a kind cannot be declared without one.
    LevelKind(std::string_view kind, std::vector<PreloadEntry> pool, const char* harm,
              std::string_view killer, Revive revive)
        : kind(kind), pool(std::move(pool)), harm(harm), killer(killer), revive(revive) {}

    std::string_view kind;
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

}  // namespace vorl
