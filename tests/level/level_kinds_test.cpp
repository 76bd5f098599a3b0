#include "level/level_kinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/maps/tile_kinds.h"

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
            tiles.threat != Threat::Nothing || tiles.withoutEnemies != WithoutEnemies::Stays;
        EXPECT_TRUE(!enemy || kind.harm);
        EXPECT_EQ(kind.harm != nullptr, !kind.killer.empty());
        EXPECT_TRUE(kind.harm || kind.revive == Revive::Stays);
        EXPECT_TRUE(!kind.harm || !kind.pool.empty());
        for (const PreloadEntry& entry : kind.pool) EXPECT_TRUE(entry.recipe) << entry.recipe.name;
    }
    EXPECT_EQ(LevelKinds().size(), TileKinds().size());
}

}  // namespace
}  // namespace vorl
