/*
 * Takes a run through death, revive or exit. Death and exit both go through StopPlay, which
 * freezes input, power-ups and lava, and then wait a moment before a popup pauses the game. A
 * revive lifts the pause, clears hazards and starts a routine that brings the hero back once the
 * lava is low enough. The ended_ flag spans that whole stretch, while booked_ keeps the results
 * from being booked twice.
 */
#include "level/run/ending.h"

#include "data/data_manager.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hero/player_controller.h"
#include "level/hero/player_prev_state_controller.h"
#include "level/level_kinds.h"
#include "level/level_object/level_search.h"
#include "level/run/game_controller.h"
#include "level/run/run_results.h"
#include "level/tags.h"

namespace vorl {
namespace {

constexpr float kDeathShake = 4;
/// From a death, and from the exit, to the popup.
constexpr float kDeathPause = 2;
constexpr float kExitPause = 1;
/// A revive clears hazards nearer than this.
constexpr float kReviveClearance = 2 * kTileSize;

}  // namespace

void Ending::SavePrevPosition(PlayerController& pk) const {
    SceneObject& hero = pk.object();
    PlayerPrevStateController& marker = *gc().playerPrevState;
    // The marker shares the hero's parent, so the local position carries over and the checkpoint
    // moves along if that parent moves.
    marker.object().PlaceUnder(hero.parent(), {.position = hero.localPosition()});
    marker.object().setAngle(hero.angle());
    marker.onTimerWall = pk.onTimerWall;
    marker.onRotor = pk.onRotor;
    GameController::DoCheckpointChanged.Raise(hero);
}

void Ending::ProcessPlayerDeath(SceneObject* killer) {
    playerKiller_ = killer;
    if (RunScreens* screens = GameController::screens()) screens->setTouchesEnabled(false);
    gc().ShakeGameWithRotation(kDeathShake, true);
    StopPlay(gc().greenColor());

    // In a stage with a limit of 2, a reviveIndex of 1 still brings the revive dialog and 2 means
    // defeat. Arcade skips this limit.
    if (!gc().arcade() && dm().reviveIndex() >= dm().revivesCountStory()) {
        SaveGameResults();
        gc().CallAfter(kDeathPause, [this] { ShowDefeatPopup(); });
    } else {
        gc().CallAfter(kDeathPause, [this] { ShowSaveDialog(); });
    }
}

void Ending::ShowSaveDialog() const {
    PauseFor(&RunScreens::ShowSaveGame);
}

void Ending::ShowDefeatPopup() const {
    PauseFor(&RunScreens::ShowStageDefeat);
}

void Ending::SaveGame() {
    usedRevive_ = true;
    gc().setGamePaused(false);
    ClearHazardsAroundHero();
    gc().monkeys.RemoveMonkeys();
    gc().snakes.RemoveSnakes();
    gc().StartRoutine(ResetLavaAndResurectPlayer());
}

Routine Ending::ResetLavaAndResurectPlayer() {
    // A long dash may have carried the hero far above the place where it comes back.
    const float lowest =
        std::min(gc().playerController->position().y, gc().prevPlayerPosition().position().y);
    // The hero stays inactive until the lava has been lowered, so it does not come back inside it.
    co_await gc().lavaFlow.LowerBelow(lowest);
    co_await NextFrame();
    gc().player->setActive(true);
    gc().playerController->Resurect();
    // Cleared only after the hero is active again; until then a double tap cannot spend a shield.
    ended_ = false;
    gc().touchesEnabled = true;
}

void Ending::ProcessStageCompleted() {
    StopPlay(gc().yellowColor());
    gc().CallAfter(kExitPause, [this] { StageCompleted(); });
}

void Ending::StageCompleted() {
    SaveGameResults();
    BookStageWon(dm(), usedRevive_);
    PauseFor(&RunScreens::ShowStageResults);
}

void Ending::SaveGameResults() {
    // The exchange sets the flag and returns its old value, so only the first call books the run.
    if (!std::exchange(booked_, true)) BookRun(dm());
}

void Ending::StopPlay(Color blink) {
    ended_ = true;
    gc().touchesEnabled = false;
    gc().powerups.RemoveAllPowerups();
    gc().ActivateLava(false);
    gc().BlinkGameWithColor(blink, true);
}

void Ending::PauseFor(void (RunScreens::*popup)()) const {
    // The game pauses even when there are no screens to show the popup.
    gc().setGamePaused(true);
    if (RunScreens* screens = GameController::screens()) (screens->*popup)();
}

void Ending::ClearHazardsAroundHero() {
    // The killer goes whatever its kind or distance. Clearing the handle keeps a later revive from
    // using it again, and a death without a killer skips this.
    if (const SceneObject* killer = std::exchange(playerKiller_, nullptr)) {
        killer->Get<GameSuperObject>().RemoveWithEffect(true);
    }

    const Vec2 hero = gc().player->position();
    // Whatever has come to the checkpoint meanwhile would end the new life as it begins.
    const Vec2 checkpoint = gc().prevPlayerPosition().position();
    // The nearer of the two places counts: a hazard ten tiles from the hero but one tile from the
    // checkpoint is near. At exactly two tiles it is not.
    const auto near = [&](const Component* hazard) {
        const Vec2 place = hazard->object().position();
        return std::min(glm::distance(place, hero), glm::distance(place, checkpoint)) <
               kReviveClearance;
    };
    for (const LevelKind& kind : LevelKinds()) {
        // Skipping here also spares the search for objects of a kind that stays.
        if (kind.revive == Revive::Stays) continue;
        for (GameSuperObject* hazard : FindLevelObjects(kind.harm)) {
            switch (kind.revive) {
                case Revive::Stays: break;
                case Revive::RemovedNearby:
                    if (near(hazard)) hazard->RemoveWithEffect(true);
                    break;
                case Revive::RemovedLevelWithHero:
                    // Only the height counts, so a hazard far to the side goes too if it is less
                    // than two tiles above or below the hero.
                    if (std::abs(hazard->object().position().y - hero.y) < kReviveClearance)
                        hazard->RemoveWithEffect(true);
                    break;
                case Revive::SentBackNearby:
                    // A kind marked this way must have a LightBallController on its objects.
                    if (near(hazard)) hazard->object().Get<LightBallController>().ResetPosition();
                    break;
            }
        }
    }
}

}  // namespace vorl
