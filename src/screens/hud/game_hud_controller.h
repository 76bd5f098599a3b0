#pragma once

#include <vector>

#include "framework/animation/animator2d.h"
#include "screens/screen.h"

namespace vorl {

class BlockCoinsController;
class GameController;
class HudLesson;
class PowerupDisplay;
class ResumeCountdown;

/// The screen of a run. It owns the game layer, builds a fresh one for every run, and plays the
/// intro and the exit around it.
class GameHudController : public Screen, public RunHud {
public:
    Template gameLayerTemplate;
    Handle<Image> imgHubBackground;
    Handle<Image> gates;

    Handle<SceneObject> blockTopTransform;
    Handle<SceneObject> btnPause, blockCoins;
    Handle<TextFieldNew> lblScore, lblMultiplier;
    std::vector<Handle<Image>> imagesStars;

    Handle<SceneObject> btnShield;
    /// The shield button can be pressed while this is a touch target.
    Handle<Image> imgBtnShield;
    Handle<Image> imgBtnShieldIcon;
    Handle<TextFieldNew> lblBtnShieldCount;

    Handle<PowerupDisplay> powerupDisplay;
    Handle<ResumeCountdown> countdown;
    Handle<HudLesson> lesson;

    void StartNewGame();
    /// Counts 3, 2, 1 and unpauses.
    void ShowTimerAndResumeGame();
    /// Hides the HUD at the end of a run; `enableGates` says that another run follows.
    void FadeOutContentAndEnableGates(bool enableGates);

    /// Does nothing between a death and the revive, or after the exit.
    void BtnPausePressed();
    void BtnShieldPressed();

    /// A popup over the run counts the coins in the HUD's place and look, since the dimming would
    /// show the HUD's count beside its own. While it lives, that is the one count shown; of
    /// several, the last one given.
    void CoverCoins(SceneObject& count);

    void ShowHeader() override;
    bool headerShown() const { return blockTopTransformShown_; }
    void ShowTutorial(int stepIndex) override;
    void ActivatePowerup(Powerup powerup) override;
    void BlockShieldButton() override { ActivateShieldCooldown(); }
    void ActivateShieldCooldown() { imgBtnShield->touchTarget = false; }

    void UpdateLblScore(int score);
    void UpdateLblMultiplier(int scoreMult);
    void UpdateStars(int starsCount);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { EndRun(); }

private:
    void OnFrame() override;

    static bool arcade() { return dm().activeStage() < 0; }
    void EndRun();
    void ResetWidgets();
    /// Shows the coins once, if at all.
    void UpdateCoinCounts();
    void UpdateShieldCount();
    void UpdateShieldButton();

    Routine PlayIntro();
    Routine SlideHeaderIn();
    Routine SlideOut();
    void MoveBars(float headerY, float shieldY, float seconds,
                  Easing headerEasing = Easing::linear);

    Handle<GameController> gc_;
    RepeatingTimer updateTimer_{0.1f};
    bool blockTopTransformShown_ = false;
    bool countsCoins_ = false;
    std::vector<Handle<SceneObject>> coinCovers_;
};

Template GameHudTemplate();
/// The run's coin count as the HUD shows it, bare, at the left end of its header. `top` is as wide
/// as the screen and has its top edge.
BlockCoinsController& AddRunCoins(SceneObject& top);

}  // namespace vorl
