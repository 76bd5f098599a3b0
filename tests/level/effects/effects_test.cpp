/*
 * Covers the short-lived visuals of a level and the helpers behind them: sprite effects, wind
 * streaks, the preload table and the index picker. Effects are made both in the level, where they
 * end as removed, and on a screen, where the handle to them goes empty.
 */
#include <set>

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "level/effects/sprite_effect.h"
#include "level/effects/stack_randomizer.h"
#include "level/effects/wind_controller.h"
#include "level/objects_fixture.h"
#include "level/preload.h"

namespace vorl {
namespace {

using Effects = ObjectsTest;

/// Five frames, a quarter of a second.
template <class Picture>
Template FiveFrames(float lifetime, bool looped) {
    // Both values are part of the name, so recipes with different timing stay apart wherever they
    // are looked up by name.
    return {fmt::format("Effect {} {}", lifetime, looped), [=](SceneObject& root) {
                root.Add<Picture>();
                auto& effect = root.Add<SpriteEffect>();
                effect.sprites = Resources::GetFrames("effect/death").first(5);
                effect.destroyTimeAfterStart = lifetime;
                effect.looped = looped;
            }};
}

TEST_F(Effects, EndWithTheirLastFrameOrTheirLifetimeInALevelAndOnAScreen) {
    PlayStage("S");
    // With no lifetime the effect ends after its frames, at 0.25. With a lifetime of one second
    // the object outlives its frames: unlooped, its picture is hidden by 0.96, and looped, it
    // still shows.
    for (const auto& [lifetime, looped, end, shownLate] :
         {std::tuple{0.0f, false, 0.25, true}, {1, false, 1, false}, {1, true, 1, true}}) {
        const auto& inLevel = Spawn(FiveFrames<SpriteRenderer>(lifetime, looped), *layer);
        const Handle onScreen = Instantiate(FiveFrames<Image>(lifetime, looped));
        RunFor(end - 0.04);
        ASSERT_TRUE(!inLevel.removed() && onScreen);
        EXPECT_EQ(inLevel.object().Get<SpriteRenderer>().enabled(), shownLate);
        EXPECT_EQ(onScreen->Get<Image>().enabled(), shownLate);
        RunFor(0.15);
        EXPECT_TRUE(inLevel.removed());
        EXPECT_FALSE(onScreen);
    }
}

TEST_F(Effects, WindKeepsAFewStreaksAliveInsideItsColumn) {
    PlayStage("S");
    gc().wind->setActive(true);
    gc().wind->Get<WindController>().width = 0.4f;
    RunFor(3);
    const auto streaks = Placed(WindParticleTemplate());
    EXPECT_THAT(streaks.size(), testing::AllOf(testing::Gt(4u), testing::Lt(13u)));
    // A column 0.4 wide reaches 0.2 to either side of its centre.
    for (const SceneObject* streak : streaks) EXPECT_LE(std::abs(streak->localPosition().x), 0.2f);
}

TEST_F(Effects, EveryPreloadedTemplateHasItsOwnNameAndAllItsAssets) {
    PreloadLevelObjects();
    std::set<std::string> names;
    for (const PreloadEntry& entry : PreloadTable()) {
        // Free copies are counted by name, so two entries sharing one would blur the count checked
        // next.
        EXPECT_TRUE(names.insert(entry.recipe.name).second) << entry.recipe.name;
        EXPECT_EQ(LevelObjectPool::Instance()->FreeCount(entry.recipe.name), entry.count);
    }
}

TEST_F(Effects, TheStackRandomizerAvoidsItsRecentPicks) {
    StackRandomizer picker(10, 3, 5);
    // The braces fix the order of the three calls, which the loop below relies on. With only three
    // indexes, starting at 10, the one picked longest ago comes round again each time.
    const std::array first{picker.GetRandomIndex(), picker.GetRandomIndex(),
                           picker.GetRandomIndex()};
    EXPECT_THAT(first, testing::UnorderedElementsAre(10, 11, 12));
    for (const int pick : first) EXPECT_EQ(picker.GetRandomIndex(), pick);
    EXPECT_THROW(StackRandomizer(0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace vorl
