#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vorl {

/// What a map cell holds. The values are stored in the map resources; any other places nothing.
enum class LevelTileType : std::uint8_t {
    None = 0,
    Enter = 1,
    Exit = 2,
    Wall = 3,
    Star = 4,
    WallEmpty = 5,
    BonusDoor = 6,
    Ice = 7,
    Spikes = 8,
    CloseBrick = 12,
    MonkeysTrigger1 = 13,
    MonkeysTrigger2 = 14,
    MonkeysTrigger3 = 15,
    Coin = 19,
    Dot = 31,
    ZoneExit = 43,
    LightBallTrigger1 = 23,
    LightBallTrigger2 = 35,
    LightBallTrigger3 = 47,
    LightBallTrigger4 = 59,
    LightBallTrigger5 = 71,
    LightBallTrigger6 = 83,
    LightBall1 = 24,
    LightBall2 = 36,
    LightBall3 = 48,
    LightBall4 = 60,
    LightBall5 = 72,
    LightBall6 = 84,
    PortalH1 = 49,
    PortalH2 = 50,
    PortalH3 = 51,
    PortalH4 = 52,
    PortalH5 = 53,
    PortalH6 = 54,
    PortalH7 = 55,
    PortalV1 = 61,
    PortalV2 = 62,
    PortalV3 = 63,
    PortalV4 = 64,
    PortalV5 = 65,
    PortalV6 = 66,
    PortalV7 = 67,
    TramplinDR = 56,
    TramplinDL = 57,
    TramplinUR = 68,
    TramplinUL = 69,
    CannonLeft = 73,
    CannonRight = 74,
    CannonUp = 85,
    CannonDown = 97,
    BatRight = 76,
    BatLeft = 77,
    BatUp = 88,
    BatDown = 89,
    PlatformRight = 78,
    PlatformLeft = 79,
    PlatformUp = 90,
    PlatformDown = 91,
    SnakeEnter1 = 80,
    SnakeEnter2 = 92,
    SnakeEnter3 = 104,
    SnakeEnter4 = 116,
    SnakeEnter5 = 128,
    SnakeEnter6 = 140,
    SnakeExit1 = 81,
    SnakeExit2 = 93,
    SnakeExit3 = 105,
    SnakeExit4 = 117,
    SnakeExit5 = 129,
    SnakeExit6 = 141,
    SnakeTrigger1 = 82,
    SnakeTrigger2 = 94,
    SnakeTrigger3 = 106,
    SnakeTrigger4 = 118,
    SnakeTrigger5 = 130,
    SnakeTrigger6 = 142,
    MSpikes = 98,
    Fish = 102,
    RotationCW = 109,
    RotationCCW = 110,
    BonusTeethRight = 113,
    BonusWall = 114,
    BonusTeethLeft = 115,
    TimerWall = 121,
    PowerupCoinAddict = 145,
    PowerupFreeze = 146,
    PowerupMagnet = 147,
    PowerupScoreBoost = 148,
    Player = 255,
};

/// A map's cells row by row, the bottom row first.
using Tiles = std::vector<LevelTileType>;

inline constexpr int kPortalNumbers = 7;
inline constexpr int kLightBallNumbers = 6;
inline constexpr int kSnakeNumbers = 6;

/// Counts as solid when a wall is shaped by its neighbours. Cannons and fish do not.
bool IsTileWall(LevelTileType tile);
bool IsTileWall(std::uint8_t code);
bool IsTilePortal(LevelTileType tile);
bool IsTileLightBallOrTrigger(LevelTileType tile);
bool IsTilePlatform(LevelTileType tile);
bool IsTileBat(LevelTileType tile);
bool IsTileCannon(LevelTileType tile);
bool IsTileTramplin(LevelTileType tile);
bool IsTileTeeth(LevelTileType tile);
bool IsTileRotor(LevelTileType tile);
/// Turns with a rotor that it is connected to.
bool IsTileRotorPart(LevelTileType tile);

/// The tile's number within its family, from 1; 0 for a tile of another family.
int PortalNumber(LevelTileType tile);
int LightBallNumber(LevelTileType tile);
int LightBallTriggerNumber(LevelTileType tile);
int SnakeEnterNumber(LevelTileType tile);
int SnakeExitNumber(LevelTileType tile);
int SnakeTriggerNumber(LevelTileType tile);
int MonkeysTriggerCount(LevelTileType tile);

/// Where a cannon fires and a bat or platform sets off; the diagonal of a tramplin or of teeth.
/// Zero for every other tile. Up is +y.
glm::ivec2 TileDirection(LevelTileType tile);

/// The same tile in a section mirrored left to right, as its kind says (data/maps/tile_kinds.h).
LevelTileType MirroredTile(LevelTileType tile);
/// Reverses every row and mirrors every tile.
void MirrorTiles(Tiles& tiles, int width);

/// What its kind leaves of a tile in a section without enemies: cannons, spikes of both kinds and
/// fish become walls, bats vanish.
LevelTileType TileWithoutEnemy(LevelTileType tile);

}  // namespace vorl
