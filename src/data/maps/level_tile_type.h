#pragma once

#include <cstdint>
#include <span>
#include <string_view>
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

/// The cells that a kind makes unsafe to rest in, as the map proofs see them.
enum class TileThreat : std::uint8_t {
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

/// What a dash makes of a tile, as the map proofs see it.
enum class TileBody : std::uint8_t {
    /// The dash reaches it, and what it does then is the kind's own.
    Open,
    /// It stops a dash, and does not move.
    Solid,
    /// The dash takes it on its way, and a full run takes every one. The triggers of snakes and
    /// monkeys are, as they become coins.
    Pickup,
};

/// What is left of a tile in a section that is built without enemies.
enum class WithoutEnemies : std::uint8_t { Stays, BecomesWall, Vanishes };

/// The ground of a tile in the map diagrams, and the colour of its character on it.
enum class TileGround : std::uint8_t { Floor, Stone, DangerStone, MovingStone };
enum class TileInk : std::uint8_t { White, Gold, Danger, Device };

/// For a code that only the map editor places.
inline constexpr char kNoCharacter = '\0';

/// A way that a tile points, up being +y.
struct TileWay {
    int x = 0;
    int y = 0;
};

/// One tile code of a kind: the character that stands for it in a map's text (none for a code that
/// only the editor places), the way it points, and the code that a section mirrored left to right
/// holds instead.
struct TileForm {
    constexpr TileForm(LevelTileType tile, char character) : TileForm(tile, character, {}) {}
    constexpr TileForm(LevelTileType tile, char character, TileWay way)
        : TileForm(tile, character, way, tile) {}
    constexpr TileForm(LevelTileType tile, char character, TileWay way, LevelTileType mirrored)
        : tile(tile), character(character), way(way), mirrored(mirrored) {}

    LevelTileType tile;
    char character;
    TileWay way;
    LevelTileType mirrored;
};

/// Everything that the maps, the proofs and the diagrams know of one kind of level object. The
/// game's side of it, what is built and pooled for it and what it does to the hero, is its
/// `LevelKind` (level/level_kinds.h).
struct TileKind {
    /// Takes every field, so that a kind cannot be declared without one.
    constexpr TileKind(std::string_view name, std::span<const TileForm> forms,
                       std::string_view mechanic, TileBody body, TileThreat threat,
                       WithoutEnemies withoutEnemies, TileGround ground, TileInk ink)
        : name(name),
          forms(forms),
          mechanic(mechanic),
          body(body),
          threat(threat),
          withoutEnemies(withoutEnemies),
          ground(ground),
          ink(ink) {}

    std::string_view name;
    std::span<const TileForm> forms;
    /// What the map proofs count in the stages; empty for a kind that is no mechanic of its own.
    std::string_view mechanic;
    TileBody body;
    TileThreat threat;
    WithoutEnemies withoutEnemies;
    TileGround ground;
    TileInk ink;
};

/// Every kind's forms and record. A new kind needs both, and a code above.
namespace tile_kinds {

using enum LevelTileType;
using enum TileBody;
using enum TileThreat;
using enum WithoutEnemies;
using enum TileGround;
using enum TileInk;

inline constexpr TileWay kRight{1, 0};
inline constexpr TileWay kLeft{-1, 0};
inline constexpr TileWay kUp{0, 1};
inline constexpr TileWay kDown{0, -1};
inline constexpr TileWay kUpRight{1, 1};
inline constexpr TileWay kUpLeft{-1, 1};
inline constexpr TileWay kDownRight{1, -1};
inline constexpr TileWay kDownLeft{-1, -1};

inline constexpr TileForm kSpikes[]{{Spikes, 'X'}};
inline constexpr TileForm kPopUpSpikes[]{{MSpikes, 'x'}};
inline constexpr TileForm kBats[]{{BatRight, ')', kRight, BatLeft},
                                  {BatLeft, '(', kLeft, BatRight},
                                  {BatUp, 'n', kUp},
                                  {BatDown, 'u', kDown}};
inline constexpr TileForm kCannons[]{{CannonRight, '>', kRight, CannonLeft},
                                     {CannonLeft, '<', kLeft, CannonRight},
                                     {CannonUp, '^', kUp},
                                     {CannonDown, 'v', kDown}};
inline constexpr TileForm kFish[]{{Fish, 'f'}};
inline constexpr TileForm kIce[]{{Ice, 'i'}};
inline constexpr TileForm kCloseBricks[]{{CloseBrick, 'c'}};
inline constexpr TileForm kTimerWalls[]{{TimerWall, 't'}};
/// A tramplin points along the diagonal of the bend that it makes.
inline constexpr TileForm kTramplins[]{{TramplinDR, 'F', kDownRight, TramplinDL},
                                       {TramplinDL, '7', kDownLeft, TramplinDR},
                                       {TramplinUR, 'L', kUpRight, TramplinUL},
                                       {TramplinUL, 'J', kUpLeft, TramplinUR}};
inline constexpr TileForm kPortals[]{
    {PortalH1, '1'},          {PortalH2, '2'},          {PortalH3, '3'},
    {PortalH4, '4'},          {PortalH5, '5'},          {PortalH6, '6'},
    {PortalH7, '0'},          {PortalV1, kNoCharacter}, {PortalV2, kNoCharacter},
    {PortalV3, kNoCharacter}, {PortalV4, kNoCharacter}, {PortalV5, kNoCharacter},
    {PortalV6, kNoCharacter}, {PortalV7, kNoCharacter},
};
inline constexpr TileForm kPlatforms[]{{PlatformRight, ']', kRight, PlatformLeft},
                                       {PlatformLeft, '[', kLeft, PlatformRight},
                                       {PlatformUp, 'A', kUp},
                                       {PlatformDown, 'V', kDown}};
inline constexpr TileForm kRotors[]{{RotationCW, '@'}, {RotationCCW, '&'}};
inline constexpr TileForm kLightBalls[]{{LightBall1, 'O'},          {LightBall2, 'P'},
                                        {LightBall3, 'Q'},          {LightBall4, kNoCharacter},
                                        {LightBall5, kNoCharacter}, {LightBall6, kNoCharacter}};
inline constexpr TileForm kSnakeEntrances[]{{SnakeEnter1, 'G'}, {SnakeEnter2, 'H'},
                                            {SnakeEnter3, 'K'}, {SnakeEnter4, 'R'},
                                            {SnakeEnter5, 'Y'}, {SnakeEnter6, 'B'}};
inline constexpr TileForm kMonkeys[]{
    {MonkeysTrigger1, 'm'}, {MonkeysTrigger2, 'M'}, {MonkeysTrigger3, 'W'}};

inline constexpr TileForm kEmpty[]{{None, ' '}, {None, '_'}};
inline constexpr TileForm kWalls[]{{Wall, '#'}, {WallEmpty, '%'}, {BonusWall, '='}};
inline constexpr TileForm kStart[]{{Enter, 'S'}};
inline constexpr TileForm kExit[]{{Exit, 'E'}};
inline constexpr TileForm kZoneExit[]{{ZoneExit, 'Z'}};
inline constexpr TileForm kBonusDoor[]{{BonusDoor, 'D'}};
inline constexpr TileForm kDots[]{{Dot, '.'}};
inline constexpr TileForm kCoins[]{{Coin, '$'}};
inline constexpr TileForm kStars[]{{Star, '*'}};
/// Teeth bite up and away from the wall that they stand out of.
inline constexpr TileForm kTeeth[]{{BonusTeethRight, '}', kUpRight, BonusTeethLeft},
                                   {BonusTeethLeft, '{', kUpLeft, BonusTeethRight}};
inline constexpr TileForm kLightBallTriggers[]{
    {LightBallTrigger1, 'o'},          {LightBallTrigger2, 'p'},
    {LightBallTrigger3, 'q'},          {LightBallTrigger4, kNoCharacter},
    {LightBallTrigger5, kNoCharacter}, {LightBallTrigger6, kNoCharacter}};
inline constexpr TileForm kSnakeExits[]{{SnakeExit1, ':'}, {SnakeExit2, ';'}, {SnakeExit3, ','},
                                        {SnakeExit4, '|'}, {SnakeExit5, '-'}, {SnakeExit6, '?'}};
inline constexpr TileForm kSnakeTriggers[]{{SnakeTrigger1, 'g'}, {SnakeTrigger2, 'h'},
                                           {SnakeTrigger3, 'k'}, {SnakeTrigger4, 'r'},
                                           {SnakeTrigger5, 'y'}, {SnakeTrigger6, 'b'}};
inline constexpr TileForm kPowerups[]{
    {PowerupCoinAddict, '+'}, {PowerupFreeze, '~'}, {PowerupMagnet, 'U'}, {PowerupScoreBoost, '!'}};
inline constexpr TileForm kHero[]{{Player, kNoCharacter}};

// clang-format off
inline constexpr TileKind kKinds[]{
    // name                forms               mechanic         body    threat           no enemies   ground       ink
    {"spikes",             kSpikes,            "spikes",        Solid,  Nothing,         BecomesWall, DangerStone, White},
    {"pop-up spikes",      kPopUpSpikes,       "pop-up spikes", Solid,  Sides,           BecomesWall, DangerStone, White},
    {"bat",                kBats,              "bats",          Open,   FlightLane,      Vanishes,    Floor,       Danger},
    {"cannon",             kCannons,           "cannons",       Solid,  LineOfFire,      BecomesWall, DangerStone, White},
    {"fish",               kFish,              "fish",          Solid,  SidesAndCorners, BecomesWall, DangerStone, White},
    {"ice",                kIce,               "ice",           Open,   Nothing,         Stays,       Floor,       Device},
    {"close brick",        kCloseBricks,       "close bricks",  Open,   Nothing,         Stays,       Floor,       Device},
    {"timer wall",         kTimerWalls,        "timer walls",   Open,   Nothing,         Stays,       Floor,       Device},
    {"tramplin",           kTramplins,         "tramplins",     Open,   Nothing,         Stays,       Floor,       Device},
    {"portal",             kPortals,           "portals",       Open,   Nothing,         Stays,       Floor,       Device},
    {"platform",           kPlatforms,         "platforms",     Open,   Nothing,         Stays,       MovingStone, White},
    {"rotor",              kRotors,            "rotors",        Solid,  Nothing,         Stays,       MovingStone, White},
    {"light ball",         kLightBalls,        "light balls",   Open,   Nothing,         Stays,       Floor,       Danger},
    {"snake entrance",     kSnakeEntrances,    "snakes",        Solid,  Tunnel,          Stays,       DangerStone, White},
    {"monkeys",            kMonkeys,           "monkeys",       Pickup, Nothing,         Stays,       Floor,       Danger},
    {"empty",              kEmpty,             "",              Open,   Nothing,         Stays,       Floor,       Device},
    {"wall",               kWalls,             "",              Solid,  Nothing,         Stays,       Stone,       White},
    {"start",              kStart,             "",              Open,   Nothing,         Stays,       Floor,       Device},
    {"exit",               kExit,              "",              Open,   Nothing,         Stays,       Floor,       Device},
    {"zone exit",          kZoneExit,          "",              Open,   Nothing,         Stays,       Floor,       Device},
    {"bonus door",         kBonusDoor,         "",              Open,   Nothing,         Stays,       Floor,       Device},
    {"dot",                kDots,              "",              Pickup, Nothing,         Stays,       Floor,       Gold},
    {"coin",               kCoins,             "",              Pickup, Nothing,         Stays,       Floor,       Gold},
    {"star",               kStars,             "",              Pickup, Nothing,         Stays,       Floor,       Gold},
    {"teeth",              kTeeth,             "",              Open,   Nothing,         Stays,       Floor,       Danger},
    {"light ball trigger", kLightBallTriggers, "",              Open,   Nothing,         Stays,       Floor,       Danger},
    {"snake exit",         kSnakeExits,        "",              Solid,  Nothing,         Stays,       DangerStone, White},
    {"snake trigger",      kSnakeTriggers,     "",              Pickup, Nothing,         Stays,       Floor,       Danger},
    {"power-up",           kPowerups,          "",              Open,   Nothing,         Stays,       Floor,       Device},
    {"hero",               kHero,              "",              Open,   Nothing,         Stays,       Floor,       Device},
};
// clang-format on

}  // namespace tile_kinds

/// Every kind, the mechanics in the order in which the proofs list them.
inline constexpr std::span<const TileKind> TileKinds() {
    return tile_kinds::kKinds;
}
/// The kind of a code; null for a code that places nothing.
const TileKind* KindOf(LevelTileType tile);
/// The form of a code, the first where a code has several characters.
const TileForm* FormOf(LevelTileType tile);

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

/// The way that its form points: where a cannon fires and a bat or platform sets off, the diagonal
/// of a tramplin or of teeth. Zero for every other tile. Up is +y.
glm::ivec2 TileDirection(LevelTileType tile);

/// The same tile in a section mirrored left to right, as its form says.
LevelTileType MirroredTile(LevelTileType tile);
/// Reverses every row and mirrors every tile.
void MirrorTiles(Tiles& tiles, int width);

/// What its kind leaves of a tile in a section without enemies: cannons, spikes of both kinds and
/// fish become walls, bats vanish.
LevelTileType TileWithoutEnemy(LevelTileType tile);

}  // namespace vorl
