/*
 * Two splash components that end by loading the game scene. In SplashScreenController two chains
 * run side by side: one does the loading work, the other fills the bar and tries the app-open ad.
 * They meet at isLoadScenes_, which the ad chain sets and the loading chain waits for before it
 * changes the scene. isRoutineStarted_ keeps the ad step to a single run. StartSplashController
 * has no such work and only fades its logos.
 */
#include "screens/splash/splash_screen_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "framework/animation/tweens.h"
#include "framework/core/log.h"
#include "level/preload.h"
#include "services/ads/mediation_controller.h"
#include "services/ads/mobile_ads_controller.h"
#include "services/native/idfa.h"

namespace vorl {
namespace {

/// Reading one takes longer than a frame.
constexpr std::array kTunes{"music/hub", "music/story"};

constexpr int kGameScene = 1;
constexpr int kFrameRate = 60;
constexpr float kShortestSplash = 2;
constexpr float kBarTimeWithAds = 7;
constexpr float kBarTimeWithoutAds = 3;
/// A slow frame must not swallow a logo's time on screen.
constexpr float kLongestLogoFrame = 0.03f;

void SetUpDevice() {
    Input::setMultiTouchEnabled(false);
    Device::current().targetFrameRate = kFrameRate;
}

float LogoFrameTime() {
    return std::min(Time::delta(), kLongestLogoFrame);
}

void BuildSplashScreen(SceneObject& root) {
    root.rect().Stretch();
    AddAnimation(root, "Mask", "title/mask", {0, 22});
    Image& bar = AddBar(root, "LoadingBar", {0, -30}, {96, 6}, theme::kEmber);
    bar.fillAmount = 0;
    root.Add<SplashScreenController>().fillLoadingImg = bar;
    AddLabel(root, "Loading",
             {.key = "str.loading", .position = {0, -44}, .color = theme::kDimText});
}

}  // namespace

bool SplashScreenController::NoAdsPurchased() {
    return Saved::kNoAds.Get();
}

void SplashScreenController::OnWake() {
    SetUpDevice();
}

void SplashScreenController::OnFirstFrame() {
    StartRoutine(CacheObjectsAndStartGame());
    // With ads bought off, both flags start true: the ad step counts as already run and the
    // loading chain finds its gate open, so the scene does not wait for the bar's 3 s.
    isLoadScenes_ = isRoutineStarted_ = NoAdsPurchased();
    FillBar(NoAdsPurchased() ? kBarTimeWithoutAds : kBarTimeWithAds);
}

Routine SplashScreenController::CacheObjectsAndStartGame() {
    Log::Red("SplashScreenController: CacheObjectsAndStartGame");
    IDFA::Instance()->Initialize();
    Log::Red("SplashScreenController: UpdateLogoOpacity");
    const double start = Time::now();

    co_await NextFrame();  // So that the splash is on screen while the work is done.
    dm().LoadGameStagesAndSections();
    dm().KeepStoryToMap();
    PreloadLevelObjects();
    for (const char* tune : kTunes) Resources::GetClip(tune);
    // Only the rest of the two seconds is waited: work that took 0.5 s leaves 1.5 s.
    co_await Seconds(kShortestSplash - static_cast<float>(Time::now() - start));

    while (logoAnimationTimer > 0) {
        logoAnimationTimer = std::max(logoAnimationTimer - LogoFrameTime(), 0.0f);
        co_await NextFrame();
    }
    while (!isLoadScenes_) co_await NextFrame();
    World::current().LoadScene(kGameScene);
}

void SplashScreenController::FillBar(float seconds) {
    auto& bar = TweenFillAmount::SetFillAmount(*fillLoadingImg, 1, seconds);
    bar.ignoreTimeScale = false;
    bar.onUpdate = [this] {
        if (!isRoutineStarted_ && MobileAdsController::instance()->IsAppOpenAdAvailable())
            StartAdStep();
    };
    bar.SetOnFinishedDelegate([this](ITweener&) { StartAdStep(); });
}

void SplashScreenController::StartAdStep() {
    // Both the bar's updates and its end can call this; the first call wins.
    if (std::exchange(isRoutineStarted_, true)) return;
    StartRoutine(LoadLevelScene());
}

// Waits for an ad, then opens the gate when the ad's callback runs. With none, a bar that ends at
// 7 s and a wait of over 3 s open it after about 10 s.
Routine SplashScreenController::LoadLevelScene() {
    Log::Error("xxx LoadLevelScene");
    MobileAdsController& ads = *MobileAdsController::instance();
    for (float waited = Time::delta(); !ads.IsAppOpenAdAvailable(); waited += Time::delta()) {
        if (waited > maxTimeWait) {
            MediationController::instance()->ShowOpenAdIfReady([](bool) {});
            isLoadScenes_ = true;
            co_return;
        }
        co_await NextFrame();
    }
    // The callback may come after this component is gone, so it tests a handle.
    ads.ShowAppOpenAd([self = Handle(this)] {
        if (self) self->isLoadScenes_ = true;
    });
}

Template SplashScreenTemplate() {
    return {"SplashScreenController", BuildSplashScreen};
}

void StartSplashController::OnWake() {
    SetUpDevice();
}

Routine StartSplashController::ShowLogos() {
    SetLogoOpacity(0);
    co_await FadeClockTo(startGameTimer);
    co_await Seconds(1);
    co_await FadeClockTo(0);
    World::current().LoadScene(kGameScene);
}

// The clamp moves the clock by one frame's time at most and lands exactly on the target, which the
// `!=` needs to end: from 0.29 towards 0.3 with a reach of 0.016, the range 0.274 to 0.306 yields
// 0.3.
Routine StartSplashController::FadeClockTo(float target) {
    while (logoAnimationTimer != target) {
        const float reach = LogoFrameTime();
        logoAnimationTimer =
            std::clamp(target, logoAnimationTimer - reach, logoAnimationTimer + reach);
        SetLogoOpacity(logoAnimationTimer / startGameTimer);
        co_await NextFrame();
    }
}

void StartSplashController::SetLogoOpacity(float opacity) {
    logoFirst->setAlpha(opacity);
    logoSecond->setAlpha(opacity);
}

}  // namespace vorl
