#include "support/game_fixture.h"

namespace vorl {
namespace {

using SaveGameTest = GameTest;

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
