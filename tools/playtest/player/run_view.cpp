#include "playtest/player/run_view.h"

#include <array>

#include "engine/scene/world.h"
#include "level/tags.h"
#include "playtest/playtest.h"

namespace vorl {
namespace {

constexpr float kKillerReach = 3 * kTileSize;
/// Spikes stop the hero short of themselves, so they yield to anything that touches it.
constexpr float kSpikesHandicap = kTileSize / 2;

constexpr std::array<std::pair<const char*, const char*>, 9> kHazards{{
    {Tags::kSpikes, "spikes"},
    {Tags::kSpikesM, "a pop-up spike"},
    {Tags::kFishSpikes, "a fish"},
    {Tags::kBat, "a bat"},
    {Tags::kBullet, "a bullet"},
    {Tags::kTeeth, "teeth"},
    {Tags::kRock, "a monkey's rock"},
    {Tags::kSnake, "a snake"},
    {Tags::kLightBall, "a light ball"},
}};

}  // namespace

GameController& CurrentRun() {
    GameController* run = GameController::instance();
    if (!run) throw PlaytestError("there is no run");
    return *run;
}

Cell CellOf(const SceneObject& object) {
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
    for (const auto& [tag, name] : kHazards) {
        for (const SceneObject* hazard : World::current().FindObjectsWithTag(tag)) {
            float distance = glm::distance(hazard->position(), CurrentRun().player->position());
            if (hazard->tag == Tags::kSpikes) distance += kSpikesHandicap;
            if (distance >= nearest) continue;
            nearest = distance;
            killer = name;
        }
    }
    return killer;
}

}  // namespace vorl
