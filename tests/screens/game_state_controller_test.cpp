/*
 * Checks the screens' rules for popups, touch input, fades and canvas size in a running game. Most
 * tests bring the game to a screen with script commands, act on `screens()` directly, let game
 * time pass, and then look at the state or at what is still in the scene. The splash and canvas
 * tests start a game of their own for each case, since their outcome is settled at launch.
 */
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"
#include "screens/splash/splash_screen_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using ScreenManagerTest = GameTest;

// Two popups are open when the key is pressed. The upper one must go within a second, and the
// pause below must stay.
TEST_F(ScreenManagerTest, TheBackKeyReachesOnlyTheTopmostPopup) {
    Play("set vorl.ktst 13\narcade\nwait 1.5\nback\nuntil PauseController");
    screens().ShowConfirmExit();
    Play("wait 0.6\nback\ngone ConfirmExitController 1");
    EXPECT_NE(Find("PauseController"), nullptr);
}

TEST_F(ScreenManagerTest, PauseIsIgnoredAfterADeath) {
    Play("set vorl.ktst 13\narcade\nwait 1.5");
    const GameController& run = *gc();
    run.playerController->DamageByObject(*run.lava, PositionAlign::Player);
    Play("wait 0.5\nback\nwait 0.5");
    EXPECT_EQ(screens().topPopup(), nullptr);
    EXPECT_FALSE(run.gamePaused());
}

// These calls belong to a run or to other screens. Made at the title, they must neither change the
// state nor leave touches blocked.
TEST_F(ScreenManagerTest, OperationsOfAnotherScreenDoNothing) {
    ReachTitle();
    screens().ResumeGame();
    screens().PrepareToExit();
    screens().RestartGame();
    screens().PlayStoryGame();
    screens().PlayArcade(1);
    screens().ShowNewLevel();
    screens().ResumeGameOver();
    Play("wait 1");
    EXPECT_EQ(screens().gameState(), GameState::MainMenu);
    EXPECT_TRUE(screens().touchesEnabled());
}

TEST_F(ScreenManagerTest, ATimedBlockEndsUnlessTheGateIsWrittenMeanwhile) {
    ReachTitle();
    screens().disableTouchesFor(1);
    Play("wait 0.9");
    EXPECT_FALSE(screens().touchesEnabled());
    // 0.9 and 0.2 add up to 1.1 seconds, just past the block's one second.
    Play("wait 0.2");
    EXPECT_TRUE(screens().touchesEnabled());

    screens().disableTouchesFor(1);
    // The explicit write takes over from the timer. If the timer still ran, it would open the gate
    // after one second, well within the wait.
    screens().setTouchesEnabled(false);
    Play("wait 2");
    EXPECT_FALSE(screens().touchesEnabled());
}

TEST_F(ScreenManagerTest, ThePlainSplashAndTheScreenMaskFadeOnTime) {
    ReachTitle();
    SceneObject& canvas = *screens().mainCanvas;
    auto& mask = AddVeil(canvas, "Mask", kBlack).object().Add<ScreenMaskController>();
    mask.maskAnimation = AddVeil(mask.object(), "Layer", kBlack);
    mask.FadeOutAndDisable(true);
    Play("wait 1");
    // Half gone after one second, so the whole fade takes about two.
    EXPECT_NEAR(mask.opacity(), 0.5, 0.02);
    Play("gone Mask 1.1");

    auto& splash = AddLayer(canvas, "Splash").Add<StartSplashController>();
    splash.logoFirst = AddImage(splash.object(), "First", "title/mask");
    splash.logoSecond = AddImage(splash.object(), "Second", "title/logo_small");
    Play("wait 0.15");
    // Half visible at 0.15 seconds, which puts the first logo's fade at about 0.3.
    EXPECT_NEAR(splash.logoFirst->color.a, 0.5, 0.06);
    Play("wait 1");
    EXPECT_EQ(splash.logoSecond->color.a, 1);
    Play("gone Splash 0.6");
}

TEST(SplashTest, LastsAsLongAsItsAdTakesToComeOrNot) {
    for (const auto& [setUp, seconds] : {std::pair{"setting ads quiet", 2},
                                         {"setting ads none", 10},
                                         {"setting ads none\nset vorl.krnap 1", 2}}) {
        Playtest game({.scenes = GameScenes});
        RunCommands(game, std::string(setUp) + "\nuntil MainMenuController");
        // The game is new in each case, so the clock reads the time since launch. The third case
        // has no ads either, yet the saved value ends the splash after 2 seconds instead of 10.
        EXPECT_NEAR(Time::now(), seconds, 0.2) << setUp;
    }
}

TEST(CanvasSizeTest, TallScreensKeepTheWidthAndTabletsGetTheirOwnSize) {
    for (const auto& [screen, canvas] : {std::pair<Vec2, Vec2>{{480, 854}, {159.9f, 284.4f}},
                                         {{480, 640}, {201, 268}},
                                         {{432, 1008}, {160, 373.3f}}}) {
        Playtest game({.scenes = GameScenes, .screenSize = screen});
        RunCommands(game, "until MainMenuController");
        // The canvas keeps the screen's proportions: 432 by 1008 and 160 by 373.3 both give about
        // 0.429.
        EXPECT_LT(glm::distance(GameStateController::instance()->mainCanvasRect()->size(), canvas),
                  0.1f);
    }
}

}  // namespace
}  // namespace vorl
