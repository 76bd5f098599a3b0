#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/graphic.h"
#include "playtest/objects.h"
#include "screens/popups/popup.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

class SaveGameTest : public GameTest {
protected:
    /// Starts a climb and notes where the HUD counts the coins and shows the score.
    void Climb(int coins) {
        Play(fmt::format("set vorl.ktst 13\nset vorl.kcc {}\narcade\nswipe up\nwait 1", coins));
        hudCoins = FindByPath("GameHudController/BlockCoins").at(0)->rect().worldBounds();
        score = FindByPath("GameHudController/Score").at(0)->rect().worldBounds();
    }

    /// The dimming would show the HUD's count beside a popup's own. Only the dimming may lie over
    /// the score.
    void ExpectOneCountInTheHudsPlace(int coins, const std::vector<std::string>& popups) {
        const std::vector<SceneObject*> counts = FindByPath("BlockCoins");
        ASSERT_EQ(counts.size(), 1);
        EXPECT_EQ(counts[0]->rect().worldBounds(), hudCoins);
        Play(fmt::format("expect-text {} {}", PathOf(*counts[0]), coins));
        for (const std::string& name : popups) {
            const auto& popup = Find(name)->Get<Popup>();
            for (SceneObject* part : ActiveObjects(&popup.object())) {
                const auto* graphic = part->Find<Graphic>();
                if (!graphic || graphic->color.a == 0 || part == &popup.screenMask->object())
                    continue;
                EXPECT_FALSE(part->rect().worldBounds().Overlaps(score))
                    << PathOf(*part) << " hides the score";
            }
        }
    }

    Rect hudCoins;
    Rect score;
};

TEST_F(SaveGameTest, ThePromptCountsTheCoinsOnceInTheHudsPlaceAndLeavesTheScoreClear) {
    // Unlike the chest's price, which the popup must not show.
    Play("remote ReviveCost 150");
    Climb(7125);
    Play("until SaveGameController 90\nwait 1\nexpect-text BtnSaveCoins @ 150");
    ExpectOneCountInTheHudsPlace(7125, {"SaveGameController"});

    Play("tap BtnSaveCoins\ngone SaveGameController\nwait 0.1");
    EXPECT_EQ(FindByPath("BlockCoins").size(), 1);
    Play("expect-text GameHudController/BlockCoins 6975");
}

/// Short of coins, the player is offered more over the prompt, which counts them in the same place.
TEST_F(SaveGameTest, TheCoinsOfferedOverThePromptAreCountedInTheHudsPlaceToo) {
    Climb(150);
    Play(
        "until SaveGameController 90\nwait 1\ntap BtnSaveCoins\nuntil CoinsShopController\nwait 1");
    ExpectOneCountInTheHudsPlace(150, {"SaveGameController", "CoinsShopController"});

    Play("tap CoinsShopController/BtnClose\ngone CoinsShopController\nwait 0.1");
    ExpectOneCountInTheHudsPlace(150, {"SaveGameController"});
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

/// A run that starts in the tutorial counts no coins in the HUD, and the prompt shows none in its
/// place either.
TEST_F(SaveGameTest, TheTutorialsReviveCountsNoCoinsWhereTheHudCountsNone) {
    Play("set vorl.ktst 13\nsetting ads none\nwait 1");
    dm().setTutorialStage(TutorialStage::ExitStage2);
    Play("stage 1\nswipe up\nuntil SaveGameController\nwait 1\nuntil BtnSaveVideo 0.1");
    EXPECT_TRUE(FindByPath("BlockCoins").empty());
}

}  // namespace
}  // namespace vorl
