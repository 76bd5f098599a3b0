#pragma once

#include "framework/widgets/widgets.h"

namespace vorl {

/// Shows a loading bar while the maps and the pool are made ready, gives the app-open ad its
/// chance, and then loads the game scene.
class SplashScreenController : public Component {
public:
    Handle<Image> fillLoadingImg;
    /// Seconds for which the logo is held after loading.
    float logoAnimationTimer = 0;
    /// Seconds that the ad step waits for an app-open ad.
    float maxTimeWait = 3;

    static bool NoAdsPurchased();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    Routine CacheObjectsAndStartGame();
    void FillBar(float seconds);
    void StartAdStep();
    Routine LoadLevelScene();

    bool isRoutineStarted_ = false;
    bool isLoadScenes_ = false;
};

Template SplashScreenTemplate();

/// A plainer splash, which fades two logos in and out and loads the game scene.
class StartSplashController : public Component {
public:
    Handle<Image> logoFirst, logoSecond;
    /// The length of each fade.
    float startGameTimer = 0.3f;
    float logoAnimationTimer = 0;

protected:
    void OnWake() override;
    void OnFirstFrame() override { StartRoutine(ShowLogos()); }

private:
    Routine ShowLogos();
    Routine FadeClockTo(float target);
    void SetLogoOpacity(float opacity);
};

}  // namespace vorl
