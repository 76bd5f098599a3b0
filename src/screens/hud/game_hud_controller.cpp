/*
 * Runs the screen around a game: it creates the game layer, plays the intro, shows the run's state
 * and slides the widgets away at the end. `StartNewGame` removes the old layer, builds the next
 * one, resets the widgets and starts `PlayIntro`, which activates the run and later allows
 * touches. During play, events update the score, multiplier and stars, while `OnFrame` polls the
 * power-ups and the shield button. Most of this goes through `gc_`, which is null between `EndRun`
 * and the next start, so code that can run in that gap has to check it. The widgets outlive a run,
 * so whatever a run changes must be restored in `ResetWidgets`.
 */
#include "screens/hud/game_hud_controller.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "framework/widgets/theme.h"
#include "level/run/game_controller.h"
#include "level/run/game_layer.h"
#include "screens/hud/hud_lesson.h"
#include "screens/hud/powerup_display.h"
#include "screens/hud/resume_countdown.h"
#include "services/audio/music_controller.h"
#include "services/audio/sound_controller.h"

namespace vorl {
namespace {

constexpr float kGatesDelay = 0.3f;
constexpr float kBackdropFadeTime = 0.6f;
constexpr float kArrivalTime = 1;
constexpr float kMusicFadeInTime = 2;

constexpr float kHiddenHeaderY = 60;
constexpr float kShieldX = 21;
constexpr float kShieldY = 21;
constexpr float kHiddenShieldY = -50;
constexpr Color kEmptyBadge = theme::kDarkStone;

}  // namespace

// Arcade runs listen for score and multiplier, story runs for stars. The mode is read when the
// screen is enabled.
void GameHudController::OnEnable() {
    if (arcade()) {
        ListenWhileEnabled(DataManager::OnScoreChanged,
                           [this](int score) { UpdateLblScore(score); });
        ListenWhileEnabled(GameController::OnScoreMultiplierChanged,
                           [this](int multiplier) { UpdateLblMultiplier(multiplier); });
    } else {
        ListenWhileEnabled(DataManager::OnStarsChanged, [this](int stars) { UpdateStars(stars); });
    }
}

void GameHudController::OnFirstFrame() {
    lblScore->object().setActive(arcade());
    lblMultiplier->object().setActive(arcade());
    if (!arcade()) {
        MusicController::instance()->FadeAudioClipIn(Resources::GetClip("music/story"),
                                                     kMusicFadeInTime);
    }
    StartNewGame();
}

void GameHudController::OnFrame() {
    // Done every frame, ahead of the timer, so the HUD's count returns as soon as a popup that
    // covered it is gone. The rest runs ten times a second and needs a run.
    UpdateCoinCounts();
    if (!updateTimer_.Tick() || !gc_) return;
    powerupDisplay->UpdateBars(*gc_);
    UpdateShieldButton();
}

void GameHudController::StartNewGame() {
    EndRun();
    gc_ = Instantiate(gameLayerTemplate).Get<GameController>();
    gc_->InitWithLevelIndex(dm().activeStage());
    gc_->setHud(*this);

    screens().setTouchesEnabled(false);
    // Needs the new `gc_`, as the stars, the story gates and the shield icon take their colours
    // from the run.
    ResetWidgets();
    StartRoutine(PlayIntro());
}

// Routines stop first, because `PlayIntro` uses `gc_` after its waits. The handle is emptied
// before the layer is destroyed, and a second call finds null and destroys nothing.
void GameHudController::EndRun() {
    StopAllRoutines();
    if (GameController* run = std::exchange(gc_, nullptr)) DestroyGameLayer(run->object());
}

void GameHudController::ResetWidgets() {
    for (Image* star : imagesStars) star->object().setActive(!arcade());
    UpdateStars(0);
    gates->color = arcade() ? gates->color.WithAlpha(1) : gc_->activeColor();
    UpdateLblScore(dm().currentScore());

    // A slide from the last exit may still be running and would carry the widgets away from the
    // positions set below.
    for (SceneObject* moving :
         {blockTopTransform.get(), btnShield.get(), &imgHubBackground->object()}) {
        Animate(*moving).StopAllAnimations();
    }
    blockTopTransform->rect().setY(kHiddenHeaderY);
    btnShield->rect().setAnchoredPosition({kShieldX, kHiddenShieldY});
    blockTopTransformShown_ = false;
    imgHubBackground->object().setActive(true);
    imgHubBackground->color = kBlack;

    countdown->Cancel();
    powerupDisplay->Clear();
    lesson->Hide();
    UpdateShieldCount();
    imgBtnShield->touchTarget = true;
    imgBtnShieldIcon->color = gc_->grayColor();
}

// From the start to `CloseGates` it takes 0.3 + 0.2 + 0.6 + 1 = 2.1 s. The backdrop begins to
// clear 0.2 s into the gate's 0.3 s growth, and the run is activated a second before touches can
// be enabled.
Routine GameHudController::PlayIntro() {
    co_await Seconds(kGatesDelay);
    PlaySound("start");

    gates->object().setActive(true);
    Animate(*gates).ScaleTo(1, 0.3f);
    co_await Seconds(0.2f);

    Animate(*imgHubBackground).FadeTo(0, kBackdropFadeTime);
    co_await Seconds(kBackdropFadeTime);

    gates->object().setActive(false);
    imgHubBackground->object().setActive(false);
    imgHubBackground->color = kBlack;
    gc_->ActivateGame();
    co_await Seconds(kArrivalTime);

    gc_->CloseGates();
    // After a pause or a death, the popup that follows is in charge of the gate.
    if (!gc_->gamePaused() && !gc_->ended()) screens().setTouchesEnabled(true);
}

void GameHudController::ShowHeader() {
    // Later calls in the same run stop here. `ResetWidgets` and `SlideOut` clear the flag.
    if (std::exchange(blockTopTransformShown_, true)) return;
    gates->object().setActive(false);
    // Lessons hide the pause button and the coins. The shield button is shown in the one lesson
    // that teaches it.
    const bool freePlay = dm().tutorialComplete() && !dm().showTutorial();
    btnPause->setActive(freePlay);
    countsCoins_ = freePlay;
    UpdateCoinCounts();
    btnShield->setActive(freePlay || dm().tutorialStage() == TutorialStage::UseShield);

    StartRoutine(SlideHeaderIn());
}

void GameHudController::CoverCoins(SceneObject& count) {
    coinCovers_.emplace_back(count);
    UpdateCoinCounts();
}

// Covers work as a stack whose dead handles are dropped first. With A and then B alive only B is
// shown; when B dies A returns, and after A the HUD's own block. All of them stay hidden while
// `countsCoins_` is false.
void GameHudController::UpdateCoinCounts() {
    std::erase_if(coinCovers_, [](const Handle<SceneObject>& cover) { return !cover; });
    blockCoins->setActive(countsCoins_ && coinCovers_.empty());
    for (const Handle<SceneObject>& cover : coinCovers_)
        cover->setActive(countsCoins_ && cover.get() == coinCovers_.back().get());
}

// The easing applies to the header only; the shield button moves with the default one.
void GameHudController::MoveBars(float headerY, float shieldY, float seconds, Easing headerEasing) {
    Animate(*blockTopTransform).MoveTo({0, headerY}, seconds, headerEasing);
    Animate(*btnShield).MoveTo({kShieldX, shieldY}, seconds);
}

Routine GameHudController::SlideHeaderIn() {
    MoveBars(-kOvershoot, kShieldY + kOvershoot, 0.15f);
    co_await Seconds(0.15f);
    MoveBars(0, kShieldY, 0.05f, Easing::easeIn);
}

void GameHudController::FadeOutContentAndEnableGates(bool enableGates) {
    if (!enableGates && !arcade()) MusicController::instance()->FadeMusicOut(0.3f);
    // Ends an intro or a header slide still under way, which would otherwise work against
    // `SlideOut`.
    StopAllRoutines();
    powerupDisplay->Clear();
    imgHubBackground->object().setActive(true);
    gates->object().setActive(false);
    // The next intro scales the gate up to 1, so it has to start from nothing.
    gates->object().setLocalScale({0, 0});
    StartRoutine(SlideOut());
}

Routine GameHudController::SlideOut() {
    MoveBars(-kOvershoot, kShieldY + kOvershoot, 0.05f);
    co_await Seconds(0.05f);
    MoveBars(kHiddenHeaderY, kHiddenShieldY, 0.15f, Easing::easeIn);
    Animate(*imgHubBackground).FadeTo(1, 0.15f);
    blockTopTransformShown_ = false;
}

void GameHudController::BtnPausePressed() {
    if (!gc_ || gc_->ended()) return;
    // A countdown left running would unpause the run underneath the pause screen.
    countdown->Cancel();
    gc_->setGamePaused(true);
    SoundController::instance()->PauseAllSounds();
    screens().ShowPause();
}

// The run and its sounds stay paused through the count and resume together in the callback.
void GameHudController::ShowTimerAndResumeGame() {
    countdown->Start([this] {
        gc_->setGamePaused(false);
        SoundController::instance()->ResumeAllSounds();
    });
}

void GameHudController::BtnShieldPressed() {
    gc_->ProcessDblTap();
}

void GameHudController::ShowTutorial(int stepIndex) {
    lesson->ShowStep(stepIndex, *gc_);
}

// Every power-up gets its display. A shield also changes the stock, and it locks the button until
// `UpdateShieldButton` releases it.
void GameHudController::ActivatePowerup(Powerup powerup) {
    powerupDisplay->Show(powerup, gc_->yellowColor());
    if (powerup != Powerup::Shield) return;
    UpdateShieldCount();
    ActivateShieldCooldown();
}

void GameHudController::UpdateLblScore(int score) {
    lblScore->setNumber(score);
}

void GameHudController::UpdateLblMultiplier(int scoreMult) {
    lblMultiplier->setText(fmt::format("x {}", scoreMult));
}

void GameHudController::UpdateStars(int starsCount) {
    // The colours come from the run, so a star event without one is ignored. With 2 stars, indices
    // 0 and 1 are lit and index 2 is drawn empty.
    if (!gc_) return;
    for (int i = 0; i < std::ssize(imagesStars); ++i) {
        const bool earned = i < starsCount;
        imagesStars[i]->color = earned ? gc_->yellowColor() : gc_->activeColor();
        imagesStars[i]->sprite =
            Resources::GetSprite(earned ? "ui/star_medium" : "ui/star_medium_empty");
    }
}

void GameHudController::UpdateShieldCount() {
    const int shields = ShieldsOwned();
    lblBtnShieldCount->setNumber(shields);
    // No shield left is no alert: the count stays, on a quiet disc.
    const bool any = shields > 0;
    lblBtnShieldCount->object().parent()->Get<Image>().color = any ? theme::kRed : kEmptyBadge;
    lblBtnShieldCount->setColor(any ? theme::kText : theme::kDimText);
}

// Looks only at a locked button. During the cooldown the icon takes the dot colour; after it, the
// lock holds while the shield still has value left, and then touch and the gray icon come back
// together.
void GameHudController::UpdateShieldButton() {
    if (imgBtnShield->touchTarget) return;
    if (gc_->shieldCooldown() > 0) {
        imgBtnShieldIcon->color = gc_->dotColor();
    } else if (gc_->PowerupValue(Powerup::Shield) <= 0) {
        imgBtnShield->touchTarget = true;
        imgBtnShieldIcon->color = gc_->grayColor();
    }
}

}  // namespace vorl
