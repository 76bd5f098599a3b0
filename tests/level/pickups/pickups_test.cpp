/*
 * Checks what pickups pay and which of them the magnet draws in, by playing small stages and
 * comparing the totals before and after.
 */
#include "level/objects_fixture.h"
#include "level/pickups/ice_controller.h"
#include "level/pickups/powerup_controller.h"
#include "level/pickups/star_controller.h"

namespace vorl {
namespace {

using Pickups = ObjectsTest;

TEST_F(Pickups, EachPaysItsOwnReward) {
    // Bought double coins double the coin and the ice's coin.
    for (const bool doubled : {false, true}) {
        dm().setRcDoubleCoinsPurchased(doubled);
        PlayStage("#S.*i ~#");
        // Placed directly, because a coin drawn as a tile may come out as a dot.
        gc().levelLoader().AddCoinAtPosition(LevelCell{4, 0}.position());
        auto& ice = The<IceController>(IceTemplate());
        ice.addCoinsValue = 1;
        ice.Reset();
        gc().setScoreMultiplier(3);
        const int coins = dm().coinsCount();
        Dash(Right);

        EXPECT_EQ(heroCell(), (LevelCell{5, 0}));
        // Nine of the ten points come from the multiplier of 3, and one is added without it.
        // Doubling changes the coins only, from 2 to 4.
        EXPECT_EQ(dm().currentScore(), 3 + (3 + 1) + 3);
        EXPECT_EQ(dm().coinsCount(), coins + (doubled ? 4 : 2));
        EXPECT_EQ(dm().stageDotsCollected(), 2);
        EXPECT_EQ(dm().stageStarsCollected(), 1);
        EXPECT_TRUE(gc().IsPowerupActive(Powerup::Freeze));
    }
}

TEST_F(Pickups, TheMagnetPullsOnlyDotsAndCoinsWithinItsReach) {
    PlayStage(R"(
        _._._
        .*i~.
        __S__)");
    // The four drawn dots are each two cells one way and one the other from the hero, about 0.27
    // away. This fifth one at 0.31 must stay out of reach.
    Spawn(DotTemplate(), *layer, {0.31f, 0});
    Give(Powerup::Magnet);
    RunFor(1);
    EXPECT_EQ(dm().stageDotsCollected(), 4);
    EXPECT_THAT(CellsOf(StarTemplate()), testing::ElementsAre(LevelCell{-1, 1}));
    EXPECT_THAT(CellsOf(IceTemplate()), testing::ElementsAre(LevelCell{0, 1}));
    EXPECT_THAT(CellsOf(PowerupTemplate(Powerup::Freeze)), testing::ElementsAre(LevelCell{1, 1}));
}

}  // namespace
}  // namespace vorl
