/*
 * Checks the table of tile kinds as a whole, so that a kind added to it is tested without a change
 * here. Each form's code, character, mirror image and direction is looked up through the public
 * functions and must lead back to the same entry. A few named tiles are then checked by value,
 * since a table can agree with itself and still be wrong.
 */
#include "data/maps/level_tile_type.h"

#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/maps/map_grid.h"

namespace vorl {
namespace {

using enum LevelTileType;

TEST(TileKinds, EachCodeAndCharacterBelongsToOneKindAndReadsBack) {
    // Kept across the whole loop, so that a name, code or character used by two different kinds is
    // found as well as one repeated within a kind.
    std::set<std::string_view> names;
    std::set<LevelTileType> codes;
    std::map<char, LevelTileType> characters;
    for (const TileKind& kind : TileKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(names.insert(kind.name).second);
        EXPECT_FALSE(kind.forms.empty());
        for (const TileForm& form : kind.forms) {
            // Compares addresses: KindOf has to return the table's own entry and not a copy.
            EXPECT_EQ(KindOf(form.tile), &kind);
            // Empty is the one code that two characters stand for.
            EXPECT_TRUE(codes.insert(form.tile).second || form.tile == None) << int(form.tile);
            // Some forms have no character, and several may share that marker without being
            // duplicates.
            if (form.character == kNoCharacter) continue;
            EXPECT_TRUE(characters.emplace(form.character, form.tile).second) << form.character;
            // The walls on both sides keep a space from being dropped as indentation, so the empty
            // tile can be tested like the rest.
            const std::string row{'#', form.character, '#'};
            EXPECT_EQ(ParseMapGrid(row).tiles[1], form.tile) << form.character;
        }
    }
    EXPECT_EQ(TileCharacter(None), ' ');
    EXPECT_EQ(TileCharacter(PortalV1), '`');
    // A code with no kind gives null, which callers have to expect for values that they cast
    // themselves.
    EXPECT_EQ(KindOf(static_cast<LevelTileType>(200)), nullptr);
}

TEST(TileKinds, AMirroredTileIsOfTheSameKindAndMirrorsBack) {
    for (const TileKind& kind : TileKinds()) {
        for (const TileForm& form : kind.forms) {
            SCOPED_TRACE(int(form.tile));
            EXPECT_EQ(KindOf(form.mirrored), &kind);
            // Mirroring twice has to give back the exact form and not merely another form of the
            // kind.
            EXPECT_EQ(MirroredTile(MirroredTile(form.tile)), form.tile);
            // A sideways tile points the other way once mirrored, one that points up or down does
            // not.
            const glm::ivec2 way = TileDirection(form.tile);
            EXPECT_EQ(TileDirection(form.mirrored), glm::ivec2(-way.x, way.y));
        }
    }
    EXPECT_EQ(MirroredTile(BatRight), BatLeft);
    EXPECT_EQ(MirroredTile(TramplinUL), TramplinUR);
    EXPECT_EQ(MirroredTile(CannonUp), CannonUp);
}

TEST(TileKinds, WhatTheProofsNeedOfAKindIsThere) {
    std::set<std::string_view> mechanics;
    for (const TileKind& kind : TileKinds()) {
        SCOPED_TRACE(kind.name);
        // Several kinds may have no mechanic, but those that name one must each name a different
        // one.
        if (!kind.mechanic.empty()) {
            EXPECT_TRUE(mechanics.insert(kind.mechanic).second);
        }
        // What a bat flies along and what a cannon fires along start from the way its tile points.
        if (kind.threat == TileThreat::FlightLane || kind.threat == TileThreat::LineOfFire) {
            for (const TileForm& form : kind.forms)
                EXPECT_NE(TileDirection(form.tile), glm::ivec2(0, 0)) << int(form.tile);
        }
    }
    // What is left depends on what the enemy was fixed to: a cannon leaves its wall and a bat
    // leaves empty space. A tile without an enemy stays as it is.
    EXPECT_EQ(TileWithoutEnemy(CannonDown), Wall);
    EXPECT_EQ(TileWithoutEnemy(BatUp), None);
    EXPECT_EQ(TileWithoutEnemy(Coin), Coin);
}

}  // namespace
}  // namespace vorl
