#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "level/run/bonus_zones.h"
#include "level/run/controls.h"
#include "level/run/ending.h"
#include "level/run/follow_camera.h"
#include "level/run/hazard_clocks.h"
#include "level/run/lava.h"
#include "level/run/monkey_waves.h"
#include "level/run/palette.h"
#include "level/run/powerups.h"
#include "level/run/run_listeners.h"
#include "level/run/run_tuning.h"
#include "level/run/screen_effects.h"
#include "level/run/section_feed.h"
#include "level/run/snake_waves.h"
#include "level/run/zones.h"

namespace vorl {

class AdvertisingManager;
class LevelLoader;
class PlayerPrevStateController;
class SoundController;
class SpriteRenderer;

/// One run: a story stage or an arcade climb. It lives on the game layer's root, whose space is the
/// run's space, and builds the run on its first frame. It sets the order of the work and is the
/// one door for the hero, the level objects and the screens; its collaborators do the work.
class GameController : public Component {
public:
    /// The run that woke or began (`InitWithLevelIndex`) last. Null when there is none. Reach it
    /// as `gc()`.
    static GameController* instance();

    static inline Event<SDirection> OnSwipe;
    static inline Event<int> OnScoreMultiplierChanged;
    static inline Event<> DoCannonsShot;
    static inline Event<> DoFishesShot;
    static inline Event<> DoRotorRotation;
    /// With the hero's object, after each landing.
    static inline Event<SceneObject&> DoCheckpointChanged;

    // Set by the game layer's template

    Handle<SceneObject> player;
    Handle<PlayerController> playerController;
    /// The revive marker.
    Handle<PlayerPrevStateController> playerPrevState;
    Handle<SceneObject> gates;
    Handle<SceneObject> lava;
    Handle<SceneObject> eolo;
    Handle<SceneObject> wind;
    Handle<SpriteRenderer> imageGameBg;

    // Setting up

    /// Below 0 is arcade. Makes this run the `instance`.
    void InitWithLevelIndex(int sIndex);
    template <std::derived_from<RunHud> Hud>
    void setHud(Hud& hud) {
        hud_ = hud;
    }
    /// The intro is over: shows the HUD's header, and takes input or begins the lesson.
    void ActivateGame();
    void CloseGates();

    int stageIndex() const { return stageIndex_; }
    bool arcade() const { return stageIndex_ < 0; }
    /// Seconds since the run's first frame, pauses included.
    double age() const { return Time::now() - startTime_; }

    /// Holds the run and its level objects still, but not routines or delayed calls.
    bool gamePaused() const;
    void setGamePaused(bool paused) { paused_ = paused; }
    void SetPause(bool pause) { paused_ = pause; }

    // Input

    /// Whether swipes and double taps are read.
    bool touchesEnabled = false;
    void DisableTouches(bool disable) { touchesEnabled = !disable; }
    /// Asks for a shield.
    void ProcessDblTap() { controls.ProcessDblTap(); }

    // Colours

    Color yellowColor() const { return Palette::kYellow; }
    Color grayColor() const { return Palette::kGray; }
    Color greenColor() const { return Palette::kGreen; }
    Color freezeColor() const { return Palette::kFreeze; }
    Color activeColor() const { return palette.activeColorPair().main; }
    Color dotColor() const { return palette.dotColor(); }
    Color wallColor() const { return palette.wallColor(); }
    Color mSpikesColor() const { return palette.mSpikesColor(); }
    Color lavaColor() const { return palette.lavaColor(); }
    /// Counts ten frames a second, so that all coins spin in step.
    int coinSpriteIndex() const { return coinSpriteIndex_; }

    // Hazards

    /// How loud this volley is. Each shooter raises it to its own loudness during the shot event.
    float shotCannonVolume = 1;
    float shotFishesVolume = 1;

    /// A count of 0 draws the group's size from the zone's range.
    void AddMonkeys(int monkeyCount, float offsetX) { monkeys.AddMonkeys(monkeyCount, offsetX); }
    void AddSnakes(const std::vector<SnakeLine>& sLines);

    // Lava and camera

    bool lavaActive() const { return lavaFlow.lavaActive(); }
    /// Whether the lava is sinking.
    bool lavaInvert() const { return lavaFlow.lavaInvert(); }
    /// Measured from the camera.
    float lavaHeight() const { return lava->localPosition().y - camera.position().y; }
    void ActivateLava(bool activate) { lavaFlow.ActivateLava(activate); }
    void InvertLava() { lavaFlow.InvertLava(); }

    /// The camera's object.
    SceneObject& cTransform() const { return *cameraObject_; }
    void ShakeGameWithRotation(float amplitude, bool longShake);
    void BlinkGameWithColor(Color blinkColor, bool longBlinck);

    // Power-ups and score

    bool IsPowerupActive(Powerup powerup) const { return powerups.IsPowerupActive(powerup); }
    /// The share of its time that a power-up has left.
    float PowerupValue(Powerup powerup) const { return powerups.PowerupValue(powerup); }
    /// `pwOffsetY` is the pickup's world height, from which `CoinAddict` turns dots into coins.
    void ActivatePowerup(Powerup powerup, bool activate, float pwOffsetY = 0) {
        powerups.ActivatePowerup(powerup, activate, pwOffsetY);
    }
    void ResetPowerupTimer() { powerups.ResetPowerupTimer(); }
    float shieldCooldown() const { return powerups.shieldCooldown(); }

    int scoreMultiplier() const { return scoreMultiplier_; }
    void setScoreMultiplier(int multiplier);
    int coinMultiplier() const { return coinMultiplier_; }

    // Zones

    void PlayerLandedWithDirection(Vec2 direction);
    void ChangeZone() { zones.ChangeZone(); }
    /// 0 outside a bonus zone, 1 in the wind run, 2 in the pipes.
    int BonusZoneActive() const { return static_cast<int>(bonusZones.active()); }
    void CreateBonusZone(const SceneObject& door) { bonusZones.CreateBonusZone(door); }
    void CloseZoneWithBricks(float positionY) { bonusZones.CloseZoneWithBricks(positionY); }
    void DeactivateBonusZone() { bonusZones.DeactivateBonusZone(); }

    // Death, revive and results

    /// Moves the revive marker to the hero.
    void SavePrevPosition(PlayerController& pk) { ending.SavePrevPosition(pk); }
    SceneObject& prevPlayerPosition() const;
    /// Also switches the screens' touches off. A `killer` is removed by the revive.
    void ProcessPlayerDeath(SceneObject* killer) { ending.ProcessPlayerDeath(killer); }
    void ProcessStageCompleted() { ending.ProcessStageCompleted(); }
    bool ended() const { return ending.ended(); }
    /// The revive.
    void SaveGame() { ending.SaveGame(); }
    /// Books the run into the player's data. Only the first call counts.
    void SaveGameResults() { ending.SaveGameResults(); }

    // Collaborators

    RunTuning tuning;
    Palette palette;
    HazardClocks hazardClocks{*this};
    Lava lavaFlow{*this};
    FollowCamera camera{*this};
    ScreenEffects screenEffects{*this};
    Controls controls{*this};
    Powerups powerups{*this};
    Zones zones{*this};
    SectionFeed sections{*this};
    BonusZones bonusZones{*this};
    MonkeyWaves monkeys{*this};
    SnakeWaves snakes{*this};
    Ending ending{*this};

    LevelLoader& levelLoader() const;
    SoundController& sc() const;
    void PlaySound(std::string_view clip, float gain = 1) const;
    /// Null in a run that nobody shows.
    RunHud* hud() const { return dynamic_cast<RunHud*>(hud_.get()); }
    static RunScreens* screens();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;
    void OnDisable() override;

private:
    void StartGame();
    void ResetRunCounters() const;
    void PlaceHero();
    void GenerateStage();
    void UpdateTimers();
    void UpdateCoinFrameIndex();

    Handle<Component> hud_;
    Handle<SceneObject> cameraObject_;
    Handle<AdvertisingManager> ads_;
    double startTime_ = 0;
    int stageIndex_ = -1;
    int scoreMultiplier_ = 0;
    int coinMultiplier_ = 1;
    int coinSpriteIndex_ = 0;
    bool paused_ = false;
};

/// The run, as everything reaches it that does not belong to one: null between runs. A level
/// object, a part of the run and the hero keep the run they belong to as their own `gc`.
inline GameController* gc() {
    return GameController::instance();
}

}  // namespace vorl
