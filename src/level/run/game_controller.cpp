/*
 * Drives one run from its first frame to its end by calling its collaborators in a fixed order.
 * Waking registers the run as the arcade unless a stage index is given later, and the first frame
 * then sets the tile offset and builds the run through StartGame. After that, frames advance
 * colours, snakes, timers and input, while steps move sections, camera, wind and lava. Both hold
 * still while gamePaused is true. StartGame depends on its order, because several collaborators
 * read values that earlier lines have set.
 */
#include "level/run/game_controller.h"

#include "data/data_manager.h"
#include "data/maps/stage_info.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "framework/core/log.h"
#include "level/builder/level_loader.h"
#include "level/hazards/snake_controller.h"
#include "level/hero/player_controller.h"
#include "level/hero/player_prev_state_controller.h"
#include "level/tiles/gates_controller.h"
#include "level/tiles/wall_controller.h"
#include "services/ads/advertising_manager.h"
#include "services/audio/sound_controller.h"

namespace vorl {
namespace {

/// In tiles: the arcade's shaft is centred on the hero, and begins three open sections below it.
constexpr int kShaftLeft = -kSectionWidth / 2;
constexpr int kShaftBottom = -24;

// Stages 0 to 9 share one wall style and 10 to 19 take the next; the styles start over once
// kWallStyleCount groups have passed.
constexpr int kStagesPerWallStyle = 10;
constexpr float kCoinFrameTime = 0.1f;
// The shared index runs from 0 to this value and then wraps to 0, which at ten counts a second
// takes over twelve hours.
constexpr int kLastCoinFrame = 440000;

}  // namespace

GameController* GameController::instance() {
    return PerGame<Handle<GameController>>();
}

// OnWake already calls this with -1, so a story stage must call it again before the first frame:
// the tile offset and the choice between arcade and stage are both read from stageIndex_ there.
void GameController::InitWithLevelIndex(int sIndex) {
    stageIndex_ = sIndex;
    // The arcade must not go through EntryOfStage: -1 % 13 is -1, which turns into a huge size_t
    // that the palette's at() rejects. Stage 14 gives entry 1.
    palette.StartWith(arcade() ? 0 : Palette::EntryOfStage(stageIndex_));
    PerGame<Handle<GameController>>() = this;
    cameraObject_ = Handle(Camera::main())->object();
    ads_ = AdvertisingManager::Instance();
}

// During the lesson touchesEnabled is left as it is here, and the tutor step takes over instead.
void GameController::ActivateGame() {
    if (RunHud* shown = hud()) shown->ShowHeader();
    if (controls.tutorPart() > 0) {
        controls.DoNextTutorStep();
    } else {
        touchesEnabled = true;
    }
}

void GameController::CloseGates() {
    playerController->SetIdle();
    gates->Get<GatesController>().PlayCloseAnimation();
}

// A cross promo holds the run without changing paused_, so its end does not resume a run that was
// paused for another reason.
bool GameController::gamePaused() const {
    const AdvertisingManager* ads = ads_;
    return paused_ || (ads && ads->IsCrossPromoShowing());
}

void GameController::AddSnakes(const std::vector<SnakeLine>& sLines) {
    snakes.AddSnakes(sLines);
}

void GameController::ShakeGameWithRotation(float amplitude, bool longShake) {
    // ShakeGame takes the flag in the opposite sense, and so does BlinkGame below, which also
    // wants it before the colour.
    StartRoutine(screenEffects.ShakeGame(amplitude, !longShake));
}

void GameController::BlinkGameWithColor(Color blinkColor, bool longBlinck) {
    StartRoutine(screenEffects.BlinkGame(!longBlinck, blinkColor));
}

void GameController::setScoreMultiplier(int multiplier) {
    scoreMultiplier_ = multiplier;
    // Raised even when the value stays the same, so listeners must cope with repeats.
    OnScoreMultiplierChanged.Raise(multiplier);
}

void GameController::PlayerLandedWithDirection(Vec2 direction) {
    camera.ShakeGameWithDirection(direction);
    zones.Arrive();
}

SceneObject& GameController::prevPlayerPosition() const {
    return playerPrevState->object();
}

LevelLoader& GameController::levelLoader() const {
    return object().Get<LevelLoader>();
}

SoundController& GameController::sc() const {
    return *Handle(SoundController::instance());
}

void GameController::PlaySound(std::string_view clip, float gain) const {
    sc().PlayAudioClip(Resources::GetClip(clip), gain);
}

RunScreens* GameController::screens() {
    return World::current().FindComponent<RunScreens>();
}

void GameController::OnWake() {
    InitWithLevelIndex(-1);
}

void GameController::OnFirstFrame() {
    // The same swipes at the same age give the same run, however the player came to it.
    startTime_ = Time::now();
    Time::RestartSteps();
    // The offset has to be known before StartGame, whose GenerateStage already adds tiles through
    // the loader.
    levelLoader().InitWithSectionOffset(arcade() ? kShaftLeft : 0, arcade() ? kShaftBottom : 0);
    CallEvery(kCoinFrameTime, kCoinFrameTime, [this] { UpdateCoinFrameIndex(); });
    StartGame();
}

void GameController::OnFrame() {
    if (!gamePaused()) {
        palette.UpdateDotColor();
        palette.UpdateWallColor();
        palette.UpdateEnemyColor();
        palette.UpdateLavaColor();
        snakes.UpdateSnake();
        UpdateTimers();
    }
    if (touchesEnabled && !gamePaused()) {
        controls.ReadTouches();
    } else {
        controls.DropGesture();
    }
}

void GameController::OnStep() {
    // The lava reads the hero's height through playerController, so no step may run without one.
    if (gamePaused() || !playerController) return;
    if (arcade()) sections.Step();
    // Goes before the lava, which takes its x from the camera; the other way round it would trail
    // by one step.
    camera.Step();
    zones.MoveWind();
    lavaFlow.UpdateLava();
}

void GameController::OnDisable() {
    // The camera outlives the run, and with it any shake that was cut short.
    if (cameraObject_) cameraObject_->setLocalAngle(0);
}

void GameController::StartGame() {
    Log::Green("StartGame");
    ResetRunCounters();
    controls.Start();
    PlaceHero();
    camera.Start();

    coinMultiplier_ = dm().rcDoubleCoinsPurchased() ? 2 : 1;
    setScoreMultiplier(dm().playerLevel());
    // Has to be read before powerups.Start, which draws the first pickup cooldown from the tuning.
    tuning = RunTuning::Read(dm());
    powerups.Start();
    bonusZones.ReadAvailableBonusZones();
    zones.SetZoneIndex(0);

    // Comes before the arcade mission is counted, so that the reset cannot undo that count.
    dm().ResetOneRunMissionsProgress();
    if (arcade()) {
        dm().IncrementMissionProgress(MissionType::PlayArcade, 1);
        lavaFlow.Start(dm().lavaSpeedInit(), dm().lavaSpeedMax());
        sections.GenerateFirstSections();
    } else {
        GenerateStage();
    }
    gates->Get<GatesController>().setColor(activeColor());
}

// gamesPlayed builds on its stored value, while the score and stage counts are overwritten;
// anything still needed from the previous run must have been booked by now.
void GameController::ResetRunCounters() const {
    DataManager& data = dm();
    data.setGamesPlayed(data.gamesPlayed() + 1);
    data.setGamePlayed(true);
    data.setIngameVideoPlayed(false);
    data.setStageStarsCollected(0);
    data.setStageDotsAll(0);
    data.setStageDotsCollected(0);
    data.setCurrentScore(0);
    data.setReviveIndex(0);
    data.setEnergyUsed(false);
}

void GameController::PlaceHero() {
    prevPlayerPosition().setActive(false);
    player->setActive(true);
    playerController->ResetState(PlayerState::Arrive);
    player->PlaceUnder(&object(), {});
    // Saved last, so that the marker takes the hero's starting place and not the one it had
    // before.
    SavePrevPosition(*playerController);
}

void GameController::GenerateStage() {
    Log::Green("GenerateStage 1");
    if (!dm().showTutorial()) dm().setEnergyCount(dm().energyCount() - 1);

    const StageInfo& stage = dm().StageInfo(stageIndex_);
    levelLoader().AddTiles({.tiles = stage.tiles,
                            .wallsIndex = stageIndex_ / kStagesPerWallStyle % kWallStyleCount,
                            .width = stage.width,
                            .height = stage.height});
    const float lavaSpeed = static_cast<float>(stage.lavaSpeed) * StageInfo::kLavaSpeedUnit;
    // Equal start and top speeds keep a stage's lava from accelerating. A stage speed of 0 gives a
    // top speed of 0, which Lava::Start takes as no lava at all.
    lavaFlow.Start(lavaSpeed, lavaSpeed);
}

void GameController::UpdateTimers() {
    powerups.Update();
    hazardClocks.Update();

    // The clocks that bring new sections, pickups, monkeys and snakes stand still in story stages,
    // while the lava is inactive, in bonus zones and during a zone change. Running power-ups and
    // the hazard clocks are updated before this test.
    const bool climbing = arcade() && lavaActive() && BonusZoneActive() == 0 && !zones.zoneChanged;
    if (!climbing) return;
    sections.UpdateTimers();
    powerups.UpdatePickupTimer();
    monkeys.UpdateTimer();
    snakes.UpdateTimer();
}

void GameController::UpdateCoinFrameIndex() {
    // The repeating call goes on through a pause, so the pause has to be checked here for the
    // coins to stop.
    if (!gamePaused()) coinSpriteIndex_ = (coinSpriteIndex_ + 1) % (kLastCoinFrame + 1);
}

}  // namespace vorl
