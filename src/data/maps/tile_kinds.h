#pragma once

#include <span>
#include <string_view>

#include "data/maps/level_tile_type.h"

namespace vorl {

/// The cells that a kind makes unsafe to rest in, as the map proofs see them.
enum class Threat : std::uint8_t {
    Nothing,
    /// All of the open line that a bat flies to and fro.
    FlightLane,
    /// The open line ahead of a cannon.
    LineOfFire,
    /// The four cells beside it.
    Sides,
    /// The four cells beside it and the four at its corners.
    SidesAndCorners,
    /// Every cell from a snake's entrance to its exit.
    Tunnel,
};

/// What is left of a tile in a section that is built without enemies.
enum class WithoutEnemies : std::uint8_t { Stays, BecomesWall, Vanishes };

/// The ground of a tile in the map diagrams, and the colour of its character on it.
enum class Ground : std::uint8_t { Floor, Stone, DangerStone, MovingStone };
enum class Ink : std::uint8_t { White, Gold, Danger, Device };

/// For a code that only the map editor places.
inline constexpr char kNoCharacter = '\0';

/// One tile code of a kind, the character that stands for it in a map's text (none for a code
/// that only the editor places), and the code that a section mirrored left to right holds instead.
struct TileForm {
    constexpr TileForm(LevelTileType tile, char character) : TileForm(tile, character, tile) {}
    constexpr TileForm(LevelTileType tile, char character, LevelTileType mirrored)
        : tile(tile), character(character), mirrored(mirrored) {}

    LevelTileType tile;
    char character;
    LevelTileType mirrored;
};

/// Everything that the maps, the proofs and the diagrams know of one kind of level object. The
/// game's side of it, what is built and pooled for it and what it does to the hero, is its
/// `LevelKind`.
struct TileKind {
    /// Takes every field, so that a kind cannot be declared without one.
    constexpr TileKind(std::string_view name, std::span<const TileForm> forms,
                       std::string_view mechanic, Threat threat, WithoutEnemies withoutEnemies,
                       Ground ground, Ink ink)
        : name(name),
          forms(forms),
          mechanic(mechanic),
          threat(threat),
          withoutEnemies(withoutEnemies),
          ground(ground),
          ink(ink) {}

    std::string_view name;
    std::span<const TileForm> forms;
    /// What the map proofs count in the stages; empty for a kind that is no mechanic of its own.
    std::string_view mechanic;
    Threat threat;
    WithoutEnemies withoutEnemies;
    Ground ground;
    Ink ink;
};

/// Every kind, the mechanics in the order in which the proofs list them.
std::span<const TileKind> TileKinds();

/// The kind of a code; null for a code that places nothing.
const TileKind* KindOf(LevelTileType tile);
/// The form of a code, the first where a code has several characters.
const TileForm* FormOf(LevelTileType tile);

}  // namespace vorl
