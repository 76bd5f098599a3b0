/*
 * Checks the wall looks, the bricks that close behind the hero, the timer walls, the portals and
 * the gate. The wall and gate tests set their object up directly and read its sprites; the others
 * dash the hero along a one-row map and read where he stops.
 */
#include "level/objects_fixture.h"
#include "level/tiles/close_brick_controller.h"
#include "level/tiles/gates_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "level/tiles/wall_controller.h"

namespace vorl {
namespace {

using FixedTiles = ObjectsTest;

TEST_F(FixedTiles, AWallQuarterIsChosenByItsThreeNeighbours) {
    PlayStage("S");
    auto& wall = Spawn<WallController>(WallTemplate(1), *layer, {1, 0});
    const auto& quarter = wall.object().child(0).Get<SpriteRenderer>();
    const auto& looks = wall.sprites[0];
    // Matches sprites by address, so one that merely looks the same does not count, and neither
    // does a quarter that is switched off.
    const auto shows = [&](const NeighbourMask& neighbours, Frames variants) {
        wall.neighbours = neighbours;
        wall.Reset();
        return quarter.live() && std::ranges::any_of(variants, [&](const Sprite& sprite) {
                   return &sprite == quarter.sprite;
               });
    };
    // In the 3 x 3 mask the middle is index 4. This quarter depends on 3 and 7, which touch the
    // middle, and on the corner 6 between them: 3 alone gives horizontal, 7 vertical, and both
    // without 6 inner.
    EXPECT_TRUE(shows({0, 0, 0, 1, 0, 0, 0, 0, 0}, looks.horizontal));
    EXPECT_TRUE(shows({0, 0, 0, 0, 0, 0, 1, 1, 0}, looks.vertical));
    EXPECT_TRUE(shows({0, 0, 0, 1, 0, 0, 0, 1, 0}, looks.inner));
    EXPECT_FALSE(shows({0, 0, 0, 1, 0, 0, 1, 1, 0}, looks.inner));

    // As the reveal of an extra brick leaves it, when it is cut short.
    wall.object().child(0).Get<SpriteRenderer>().setEnabled(false);
    EXPECT_TRUE(shows({}, looks.corner));
}

TEST_F(FixedTiles, ACloseBrickBecomesAWallBehindTheHero) {
    PlayStage("#S c  #");
    The<CloseBrickController>(CloseBrickTemplate()).wallIndex = -1;
    Dash(Right);
    Dash(Left);
    EXPECT_EQ(heroCell(), (LevelCell{3, 0}));
    EXPECT_THAT(CellsOf(BonusWallTemplate()), testing::ElementsAre(LevelCell{2, 0}));
}

TEST_F(FixedTiles, ATimerWallHoldsForAsLongAsTheHeroRestsOnIt) {
    PlayStage("#S t  #");
    const auto& wall = The<TimerWallController>(TimerWallTemplate());
    Dash(Right);
    Dash(Left);
    RunFor(3);
    EXPECT_EQ(heroCell(), (LevelCell{3, 0}));
    EXPECT_TRUE(wall.Activated());
    Dash(Right);
    EXPECT_FALSE(wall.Activated());
}

TEST_F(FixedTiles, APortalWithoutATwinDoesNothingEvenIfItOnceHadOne) {
    PlayStage("#S 1 # 1 #");
    Placed(PortalTemplate()).back()->Get<PortalController>().RemoveWithEffect(false);
    Dash(Right);
    EXPECT_EQ(heroCell(), (LevelCell{3, 0}));

    PlayStage("#S 1 # 1 #");
    // The stage before has a pair of portals and this one a single portal. A twin remembered from
    // there would take the hero away from his path to (3, 0).
    PlayStage("#S 1 #");
    Dash(Right);
    EXPECT_EQ(heroCell(), (LevelCell{3, 0}));
}

TEST_F(FixedTiles, TheGateShutsOnceAndFadesEvenly) {
    PlayStage("S");
    auto& gates = gc().gates->Get<GatesController>();
    gates.setOpacity(1);
    gates.FadeTo(0, 1);
    RunFor(0.5);
    EXPECT_NEAR(gates.torch2->color.a, 0.5f, 0.02f);
    EXPECT_EQ(gates.gates->sprite, &gates.closing.frames.back());
    // After a reset the closing must not start again by itself, so half a second later the first
    // frame still shows.
    gates.ResetAnimation();
    RunFor(0.5);
    EXPECT_EQ(gates.gates->sprite, &gates.closing.frames.front());
}

}  // namespace
}  // namespace vorl
