#include "level/level_kinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/maps/level_tile_type.h"
#include "level/objects_fixture.h"

namespace vorl {
namespace {

TEST(LevelKinds, EachTileKindHasOneAndWhatItsEnemiesNeed) {
    for (const TileKind& tiles : TileKinds()) {
        SCOPED_TRACE(tiles.name);
        const auto named = [&](const LevelKind& kind) { return kind.kind == tiles.name; };
        ASSERT_EQ(std::ranges::count_if(LevelKinds(), named), 1);
        const LevelKind& kind = *std::ranges::find_if(LevelKinds(), named);
        // What threatens cells or is taken out of a section without enemies must be able to hurt,
        // be named when it does, and have something for a run to lend.
        const bool enemy =
            tiles.threat != TileThreat::Nothing || tiles.withoutEnemies != WithoutEnemies::Stays;
        EXPECT_TRUE(!enemy || kind.harm);
        EXPECT_EQ(kind.harm != nullptr, !kind.killer.empty());
        EXPECT_TRUE(kind.harm || kind.revive == Revive::Stays);
        EXPECT_TRUE(!kind.harm || !kind.pool.empty());
        for (const PreloadEntry& entry : kind.pool) EXPECT_TRUE(entry.recipe) << entry.recipe.name;
    }
    EXPECT_EQ(LevelKinds().size(), TileKinds().size());
}

class PlacedKinds : public ObjectsTest {
protected:
    // Else a coin may come out as a dot.
    PlacedKinds() { remote["CoinChance"] = "1"; }
};

/// Each tile of a kind that the builder places tile by tile comes out as one of its pool's objects.
TEST_F(PlacedKinds, EachTileThatStandsAloneBecomesAnObjectOfItsPool) {
    for (const TileKind& tiles : TileKinds()) {
        const LevelKind& kind = *LevelKindOf(tiles.forms.front().tile);
        if (!kind.place) continue;
        for (const TileForm& form : tiles.forms) {
            SCOPED_TRACE(form.character);
            PlayStage(std::string("#S ") + form.character + " #");
            const auto placed = [](const PreloadEntry& entry) {
                return Placed(entry.recipe).size() == 1;
            };
            EXPECT_EQ(std::ranges::count_if(kind.pool, placed), 1);
        }
    }
}

}  // namespace
}  // namespace vorl
