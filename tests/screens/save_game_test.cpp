#include "engine/ui/graphic.h"
#include "playtest/objects.h"
#include "screens/popups/save_game_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using SaveGameTest = GameTest;

/// The dimming would show the HUD's count beside one of the prompt's own.
TEST_F(SaveGameTest, ThePromptCountsTheCoinsOnceInTheHudsPlaceAndLeavesTheScoreClear) {
    Play("set vorl.ktst 13\nset vorl.kcc 7125\narcade\nswipe up\nwait 1");
    const Rect hudCoins = FindByPath("GameHudController/BlockCoins").at(0)->rect().worldBounds();
    const Rect score = FindByPath("GameHudController/Score").at(0)->rect().worldBounds();
    Play("until SaveGameController 90\nwait 1");

    const std::vector<SceneObject*> counts = FindByPath("BlockCoins");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0]->rect().worldBounds(), hudCoins);
    Play("expect-text SaveGameController/BlockCoins 7125");
    const auto& popup = Find("SaveGameController")->Get<SaveGameController>();
    for (SceneObject* part : ActiveObjects(&popup.object())) {
        const auto* graphic = part->Find<Graphic>();
        if (!graphic || graphic->color.a == 0 || part == &popup.screenMask->object()) continue;
        EXPECT_FALSE(part->rect().worldBounds().Overlaps(score))
            << PathOf(*part) << " hides the score";
    }

    Play("tap BtnSaveCoins\ngone SaveGameController");
    EXPECT_EQ(FindByPath("BlockCoins").size(), 1);
    Play("expect-text GameHudController/BlockCoins 6925");
}

TEST_F(SaveGameTest, TheTutorialsReviveIsFreeUncountedAndWaitsForThePlayer) {
    Play("set vorl.ktst 13\nsetting ads none\nstage 1");
    dm().setTutorialStage(TutorialStage::ExitStage2);
    Play("swipe up\nuntil SaveGameController\nwait 10");
    Play("gone BtnSaveCoins 0.1\ngone SaveGameController/BtnExit 0.1");

    Play("tap BtnSaveVideo\ngone SaveGameController 2\nwait 3");
    EXPECT_EQ(dm().reviveIndex(), 0);
    EXPECT_EQ(screens().topPopup(), nullptr);
    EXPECT_TRUE(screens().touchesEnabled());
}

}  // namespace
}  // namespace vorl
