/*
 * Reads the hero, the lava and the hazards afresh at each question. What is asked about the hero
 * goes through `CurrentRun`, so it throws when there is no run. `Killer` judges by nearness alone
 * once the lava is ruled out, so it has to be asked while the hazard is still close to where it
 * struck.
 */
#include "playtest/player/run_view.h"

#include "engine/scene/world.h"
#include "level/level_kinds.h"
#include "level/tags.h"
#include "playtest/playtest.h"

namespace vorl {
namespace {

constexpr float kKillerReach = 3 * kTileSize;
/// Spikes stop the hero short of themselves, so they yield to anything that touches it.
constexpr float kSpikesHandicap = kTileSize / 2;

}  // namespace

GameController& CurrentRun() {
    GameController* run = gc();
    if (!run) throw PlaytestError("there is no run");
    return *run;
}

Cell CellOf(const SceneObject& object) {
    // Rounds to the nearest cell, so an object 2.6 tiles along is in cell 3.
    return glm::round(object.position() / kTileSize);
}

bool HeroIsDead() {
    return !CurrentRun().player->activeSelf();
}

bool HeroIsAtTheExit() {
    return CurrentRun().ended() && !HeroIsDead();
}

bool HeroIsInLava() {
    const GameController& run = CurrentRun();
    return run.lava->activeSelf() &&
           run.lava->position().y > run.player->position().y - kTileSize / 2;
}

std::string Killer() {
    if (HeroIsInLava()) return "the lava";
    std::string killer = "something unseen";
    float nearest = kKillerReach;
    for (const LevelKind& kind : LevelKinds()) {
        if (!kind.harm) continue;
        for (const SceneObject* hazard : World::current().FindObjectsWithTag(kind.harm)) {
            float distance = glm::distance(hazard->position(), CurrentRun().player->position());
            // Spikes one tile away count as 1.5, so a bat at 1.2 tiles gets the blame.
            if (hazard->tag == Tags::kSpikes) distance += kSpikesHandicap;
            if (distance >= nearest) continue;
            nearest = distance;
            killer = kind.killer;
        }
    }
    return killer;
}

}  // namespace vorl
