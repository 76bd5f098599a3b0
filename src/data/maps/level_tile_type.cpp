/*
 * Answers questions about tile codes in two ways. Kind, direction, mirror image and enemy-free
 * replacement come from the records in the header, through a table indexed by code. Family numbers
 * come from arithmetic on the enum values, and the wall, platform and similar tests from short
 * lists here. A new or renumbered code may therefore need changes in the lists and the arithmetic
 * as well as in its record.
 */
#include "data/maps/level_tile_type.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace vorl {
namespace {

using enum LevelTileType;

/// The editor's tile sheet is twelve wide, and a numbered family runs down one of its columns.
constexpr int kSheetRow = 12;
constexpr int kMaxMonkeys = 3;

bool IsOneOf(LevelTileType tile, std::initializer_list<LevelTileType> set) {
    return std::ranges::find(set, tile) != set.end();
}

/// A code is one byte.
constexpr std::size_t kTileCodes = 256;

// Points into the constant tables of the header, so it stays valid for the whole run. Both
// pointers are null for a code that no form names.
struct Owner {
    const TileKind* kind = nullptr;
    const TileForm* form = nullptr;
};

/// By code, since the builder and the proofs ask for every cell of a map.
const std::array<Owner, kTileCodes>& Owners() {
    // Built once, on the first call. The table covers all the values of a byte, so a cast code
    // cannot index past it.
    static const auto owners = [] {
        std::array<Owner, kTileCodes> byCode{};
        for (const TileKind& kind : TileKinds()) {
            for (const TileForm& form : kind.forms) {
                // Empty has two characters; the first is the one that a map is written with.
                Owner& owner = byCode[static_cast<std::size_t>(form.tile)];
                // The first form listed for a code wins: None keeps ' ' and passes over '_'.
                if (!owner.form) owner = {&kind, &form};
            }
        }
        return byCode;
    }();
    return owners;
}

// LightBall3 is 48 and its family starts at 24 with a stride of 12: the offset 24 gives number 3.
// Code 49 leaves a remainder and gives 0. The test for a negative offset matters, as None would
// otherwise come out as -1.
int NumberInFamily(LevelTileType tile, LevelTileType first, int count, int stride) {
    const int offset = static_cast<int>(tile) - static_cast<int>(first);
    const bool member = offset >= 0 && offset % stride == 0 && offset / stride < count;
    return member ? offset / stride + 1 : 0;
}

}  // namespace

const TileKind* KindOf(LevelTileType tile) {
    return Owners()[static_cast<std::size_t>(tile)].kind;
}

const TileForm* FormOf(LevelTileType tile) {
    return Owners()[static_cast<std::size_t>(tile)].form;
}

// This list is separate from TileBody::Solid: rotors and snake entrances are solid there but are
// not walls here.
bool IsTileWall(LevelTileType tile) {
    return IsOneOf(tile, {Wall, WallEmpty, Spikes, MSpikes, BonusWall});
}

bool IsTileWall(std::uint8_t code) {
    return IsTileWall(static_cast<LevelTileType>(code));
}

bool IsTilePortal(LevelTileType tile) {
    return PortalNumber(tile) > 0;
}

bool IsTileLightBallOrTrigger(LevelTileType tile) {
    return LightBallNumber(tile) > 0 || LightBallTriggerNumber(tile) > 0;
}

bool IsTilePlatform(LevelTileType tile) {
    return IsOneOf(tile, {PlatformRight, PlatformLeft, PlatformUp, PlatformDown});
}

bool IsTileBat(LevelTileType tile) {
    return IsOneOf(tile, {BatRight, BatLeft, BatUp, BatDown});
}

bool IsTileCannon(LevelTileType tile) {
    return IsOneOf(tile, {CannonLeft, CannonRight, CannonUp, CannonDown});
}

bool IsTileTramplin(LevelTileType tile) {
    return IsOneOf(tile, {TramplinDR, TramplinDL, TramplinUR, TramplinUL});
}

bool IsTileTeeth(LevelTileType tile) {
    return IsOneOf(tile, {BonusTeethRight, BonusTeethLeft});
}

bool IsTileRotor(LevelTileType tile) {
    return IsOneOf(tile, {RotationCW, RotationCCW});
}

bool IsTileRotorPart(LevelTileType tile) {
    // Portals of the last number, 7, do not turn with a rotor, whether horizontal or vertical.
    if (IsTilePortal(tile)) return PortalNumber(tile) < kPortalNumbers;
    return IsOneOf(tile, {Wall, Spikes}) || IsTileTramplin(tile) || IsTileCannon(tile);
}

int PortalNumber(LevelTileType tile) {
    // The two ranges do not overlap, so at most one term is above 0. PortalH3 and PortalV3 both
    // give 3.
    return std::max(NumberInFamily(tile, PortalH1, kPortalNumbers, 1),
                    NumberInFamily(tile, PortalV1, kPortalNumbers, 1));
}

int LightBallNumber(LevelTileType tile) {
    return NumberInFamily(tile, LightBall1, kLightBallNumbers, kSheetRow);
}

int LightBallTriggerNumber(LevelTileType tile) {
    return NumberInFamily(tile, LightBallTrigger1, kLightBallNumbers, kSheetRow);
}

int SnakeEnterNumber(LevelTileType tile) {
    return NumberInFamily(tile, SnakeEnter1, kSnakeNumbers, kSheetRow);
}

int SnakeExitNumber(LevelTileType tile) {
    return NumberInFamily(tile, SnakeExit1, kSnakeNumbers, kSheetRow);
}

int SnakeTriggerNumber(LevelTileType tile) {
    return NumberInFamily(tile, SnakeTrigger1, kSnakeNumbers, kSheetRow);
}

int MonkeysTriggerCount(LevelTileType tile) {
    return NumberInFamily(tile, MonkeysTrigger1, kMaxMonkeys, 1);
}

glm::ivec2 TileDirection(LevelTileType tile) {
    const TileForm* form = FormOf(tile);
    return form ? glm::ivec2(form->way.x, form->way.y) : glm::ivec2(0, 0);
}

// A code without a form is returned unchanged, as is one whose form names no other code, such as
// CannonUp.
LevelTileType MirroredTile(LevelTileType tile) {
    const TileForm* form = FormOf(tile);
    return form ? form->mirrored : tile;
}

void MirrorTiles(Tiles& tiles, int width) {
    // A width of 0 or less does nothing, and a last row shorter than the width is left as it is.
    for (auto row = tiles.begin(); width > 0 && tiles.end() - row >= width; row += width) {
        std::reverse(row, row + width);
        // Reversing moves the tiles but not the way they point, so each is swapped too:
        // CannonRight, None, Wall becomes Wall, None, CannonLeft.
        std::transform(row, row + width, row, MirroredTile);
    }
}

LevelTileType TileWithoutEnemy(LevelTileType tile) {
    const TileKind* kind = KindOf(tile);
    // A code of no kind is treated as one that stays.
    switch (kind ? kind->withoutEnemies : WithoutEnemies::Stays) {
        case WithoutEnemies::Stays: return tile;
        case WithoutEnemies::BecomesWall: return Wall;
        case WithoutEnemies::Vanishes: return None;
    }
    return tile;
}

}  // namespace vorl
