/*
 * Describes the kinds of level object in one table and answers lookups by tile code from it. The
 * form arrays come first and give each code its map character and its left-to-right mirror; the
 * rows of kKinds refer to those arrays and add the rules for proofs and diagrams. The first call
 * of KindOf or FormOf turns the table into an array indexed by code, which later calls only read.
 * The data is static, so the pointers and spans handed out stay valid and the caller frees
 * nothing.
 */
#include "data/maps/tile_kinds.h"

#include <algorithm>
#include <array>

namespace vorl {
namespace {

using enum LevelTileType;
using enum Threat;
using enum WithoutEnemies;
using enum Ground;
using enum Ink;

/// A code is one byte.
constexpr std::size_t kTileCodes = 256;

// Each kind's forms, named after the kind.
constexpr TileForm kSpikes[]{{Spikes, 'X'}};
// Case tells codes apart: 'x' here and 'X' for the plain spikes are different tiles.
constexpr TileForm kPopUpSpikes[]{{MSpikes, 'x'}};
// The third argument is the code after mirroring: BatRight, ')', turns into BatLeft, '('. Each of
// the two must name the other, or mirroring a section twice would not restore it. BatUp and
// BatDown leave the argument out, which makes them their own mirror.
constexpr TileForm kBats[]{
    {BatRight, ')', BatLeft}, {BatLeft, '(', BatRight}, {BatUp, 'n'}, {BatDown, 'u'}};
constexpr TileForm kCannons[]{{CannonRight, '>', CannonLeft},
                              {CannonLeft, '<', CannonRight},
                              {CannonUp, '^'},
                              {CannonDown, 'v'}};
constexpr TileForm kFish[]{{Fish, 'f'}};
constexpr TileForm kIce[]{{Ice, 'i'}};
constexpr TileForm kCloseBricks[]{{CloseBrick, 'c'}};
constexpr TileForm kTimerWalls[]{{TimerWall, 't'}};
// Mirroring changes all four codes, but only between right and left: TramplinDR becomes TramplinDL
// and keeps its D.
constexpr TileForm kTramplins[]{{TramplinDR, 'F', TramplinDL},
                                {TramplinDL, '7', TramplinDR},
                                {TramplinUR, 'L', TramplinUL},
                                {TramplinUL, 'J', TramplinUR}};
// PortalH7 is written '0' because '7' already stands for TramplinDL, and no character in these
// tables may stand for two codes. The V forms still need their entries: without them KindOf would
// give null for a portal placed in the editor.
constexpr TileForm kPortals[]{
    {PortalH1, '1'},          {PortalH2, '2'},          {PortalH3, '3'},
    {PortalH4, '4'},          {PortalH5, '5'},          {PortalH6, '6'},
    {PortalH7, '0'},          {PortalV1, kNoCharacter}, {PortalV2, kNoCharacter},
    {PortalV3, kNoCharacter}, {PortalV4, kNoCharacter}, {PortalV5, kNoCharacter},
    {PortalV6, kNoCharacter}, {PortalV7, kNoCharacter},
};
// 'V' is a platform and 'v' a cannon, so a map's text must keep its case.
constexpr TileForm kPlatforms[]{{PlatformRight, ']', PlatformLeft},
                                {PlatformLeft, '[', PlatformRight},
                                {PlatformUp, 'A'},
                                {PlatformDown, 'V'}};
constexpr TileForm kRotors[]{{RotationCW, '@'}, {RotationCCW, '&'}};
// Forms without a character all hold the same '\0', so a search by character has to pass over
// them.
constexpr TileForm kLightBalls[]{{LightBall1, 'O'},          {LightBall2, 'P'},
                                 {LightBall3, 'Q'},          {LightBall4, kNoCharacter},
                                 {LightBall5, kNoCharacter}, {LightBall6, kNoCharacter}};
constexpr TileForm kSnakeEntrances[]{{SnakeEnter1, 'G'}, {SnakeEnter2, 'H'}, {SnakeEnter3, 'K'},
                                     {SnakeEnter4, 'R'}, {SnakeEnter5, 'Y'}, {SnakeEnter6, 'B'}};
constexpr TileForm kMonkeys[]{
    {MonkeysTrigger1, 'm'}, {MonkeysTrigger2, 'M'}, {MonkeysTrigger3, 'W'}};

// Both forms carry the code None, so a text may use either character, while FormOf(None) gives the
// one with the blank. As None has a row, KindOf(None) is the kind "empty" and not null.
constexpr TileForm kEmpty[]{{None, ' '}, {None, '_'}};
// Three codes in one kind share everything in its row, such as the ground and the ink; a wall that
// should differ there needs a row of its own.
constexpr TileForm kWalls[]{{Wall, '#'}, {WallEmpty, '%'}, {BonusWall, '='}};
constexpr TileForm kStart[]{{Enter, 'S'}};
constexpr TileForm kExit[]{{Exit, 'E'}};
constexpr TileForm kZoneExit[]{{ZoneExit, 'Z'}};
constexpr TileForm kBonusDoor[]{{BonusDoor, 'D'}};
constexpr TileForm kDots[]{{Dot, '.'}};
constexpr TileForm kCoins[]{{Coin, '$'}};
constexpr TileForm kStars[]{{Star, '*'}};
constexpr TileForm kTeeth[]{{BonusTeethRight, '}', BonusTeethLeft},
                            {BonusTeethLeft, '{', BonusTeethRight}};
// The same numbers as among the light balls have characters, in lower case here: 'O' is LightBall1
// and 'o' is LightBallTrigger1.
constexpr TileForm kLightBallTriggers[]{
    {LightBallTrigger1, 'o'},          {LightBallTrigger2, 'p'},
    {LightBallTrigger3, 'q'},          {LightBallTrigger4, kNoCharacter},
    {LightBallTrigger5, kNoCharacter}, {LightBallTrigger6, kNoCharacter}};
constexpr TileForm kSnakeExits[]{{SnakeExit1, ':'}, {SnakeExit2, ';'}, {SnakeExit3, ','},
                                 {SnakeExit4, '|'}, {SnakeExit5, '-'}, {SnakeExit6, '?'}};
// Lower case of the letters in kSnakeEntrances, number by number: 'G' and 'g' are both 1, 'B' and
// 'b' both 6.
constexpr TileForm kSnakeTriggers[]{{SnakeTrigger1, 'g'}, {SnakeTrigger2, 'h'},
                                    {SnakeTrigger3, 'k'}, {SnakeTrigger4, 'r'},
                                    {SnakeTrigger5, 'y'}, {SnakeTrigger6, 'b'}};
constexpr TileForm kPowerups[]{
    {PowerupCoinAddict, '+'}, {PowerupFreeze, '~'}, {PowerupMagnet, 'U'}, {PowerupScoreBoost, '!'}};
// The entry gives the code Player a kind and a form, though no character in a map's text can place
// it.
constexpr TileForm kHero[]{{Player, kNoCharacter}};

// clang-format off
constexpr TileKind kKinds[]{
    // name                forms               mechanic         threat           no enemies   ground       ink
    {"spikes",             kSpikes,            "spikes",        Nothing,         BecomesWall, DangerStone, White},
    {"pop-up spikes",      kPopUpSpikes,       "pop-up spikes", Sides,           BecomesWall, DangerStone, White},
    {"bat",                kBats,              "bats",          FlightLane,      Vanishes,    Floor,       Danger},
    {"cannon",             kCannons,           "cannons",       LineOfFire,      BecomesWall, DangerStone, White},
    {"fish",               kFish,              "fish",          SidesAndCorners, BecomesWall, DangerStone, White},
    {"ice",                kIce,               "ice",           Nothing,         Stays,       Floor,       Device},
    {"close brick",        kCloseBricks,       "close bricks",  Nothing,         Stays,       Floor,       Device},
    {"timer wall",         kTimerWalls,        "timer walls",   Nothing,         Stays,       Floor,       Device},
    {"tramplin",           kTramplins,         "tramplins",     Nothing,         Stays,       Floor,       Device},
    {"portal",             kPortals,           "portals",       Nothing,         Stays,       Floor,       Device},
    {"platform",           kPlatforms,         "platforms",     Nothing,         Stays,       MovingStone, White},
    {"rotor",              kRotors,            "rotors",        Nothing,         Stays,       MovingStone, White},
    {"light ball",         kLightBalls,        "light balls",   Nothing,         Stays,       Floor,       Danger},
    {"snake entrance",     kSnakeEntrances,    "snakes",        Tunnel,          Stays,       DangerStone, White},
    {"monkeys",            kMonkeys,           "monkeys",       Nothing,         Stays,       Floor,       Danger},
    {"empty",              kEmpty,             "",              Nothing,         Stays,       Floor,       Device},
    {"wall",               kWalls,             "",              Nothing,         Stays,       Stone,       White},
    {"start",              kStart,             "",              Nothing,         Stays,       Floor,       Device},
    {"exit",               kExit,              "",              Nothing,         Stays,       Floor,       Device},
    {"zone exit",          kZoneExit,          "",              Nothing,         Stays,       Floor,       Device},
    {"bonus door",         kBonusDoor,         "",              Nothing,         Stays,       Floor,       Device},
    {"dot",                kDots,              "",              Nothing,         Stays,       Floor,       Gold},
    {"coin",               kCoins,             "",              Nothing,         Stays,       Floor,       Gold},
    {"star",               kStars,             "",              Nothing,         Stays,       Floor,       Gold},
    {"teeth",              kTeeth,             "",              Nothing,         Stays,       Floor,       Danger},
    {"light ball trigger", kLightBallTriggers, "",              Nothing,         Stays,       Floor,       Danger},
    {"snake exit",         kSnakeExits,        "",              Nothing,         Stays,       DangerStone, White},
    {"snake trigger",      kSnakeTriggers,     "",              Nothing,         Stays,       Floor,       Danger},
    {"power-up",           kPowerups,          "",              Nothing,         Stays,       Floor,       Device},
    {"hero",               kHero,              "",              Nothing,         Stays,       Floor,       Device},
};
// clang-format on

struct Owner {
    // Set together with the form; both stay null for a code that no row claims.
    const TileKind* kind = nullptr;
    // Points into one of the form arrays above.
    const TileForm* form = nullptr;
};

/// By code, since the builder and the proofs ask for every cell of a map.
const std::array<Owner, kTileCodes>& Owners() {
    // Built once, at the first call; the language makes other threads wait until it is done.
    static const auto owners = [] {
        // The braces null every entry, which the test for a free place below relies on.
        std::array<Owner, kTileCodes> byCode{};
        for (const TileKind& kind : kKinds) {
            // By reference, since the address of the form is kept; the address of a copy would
            // dangle after the loop.
            for (const TileForm& form : kind.forms) {
                // Empty has two characters; the first is the one that a map is written with.
                Owner& owner = byCode[static_cast<std::size_t>(form.tile)];
                // The first claim on a code holds. For None the form with ' ' fills the place and
                // the one with '_' is passed over. A code listed in two rows would likewise stay
                // with the earlier row, without any error.
                if (!owner.form) owner = {&kind, &form};
            }
        }
        return byCode;
    }();
    return owners;
}

}  // namespace

// Fifteen rows with a mechanic come first, then those with an empty one. Moving a row changes the
// order that callers see, and which row wins a code listed twice.
std::span<const TileKind> TileKinds() {
    return kKinds;
}

// The code is used as an index without a range check, so it has to be below kTileCodes. A caller
// must test for null before it reads the kind.
const TileKind* KindOf(LevelTileType tile) {
    return Owners()[static_cast<std::size_t>(tile)].kind;
}

// Null in exactly the cases where KindOf is null, as both come from the same entry.
const TileForm* FormOf(LevelTileType tile) {
    return Owners()[static_cast<std::size_t>(tile)].form;
}

}  // namespace vorl
