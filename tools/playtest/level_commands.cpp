#include <array>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"
#include "playtest/command.h"

namespace vorl {
namespace {

std::string_view StateOf(const PlayerController& hero) {
    constexpr std::array kNames{"Undefined", "Arrive", "Idle", "Jump", "LongJump", "Run"};
    if (!hero.object().activeSelf()) return "Dead";
    return kNames.at(static_cast<std::size_t>(hero.skin.state()));
}

void Hero(Playtest& game, const Arguments& /*arguments*/) {
    game.Begin();
    const GameController* run = GameController::instance();
    if (!run) throw PlaytestError("there is no run");

    const PlayerController& hero = *run->playerController;
    const Vec2 position = hero.object().position();
    const DataManager& dm = run->dm();
    game.out() << fmt::format(
        R"({{"x": {:.3f}, "y": {:.3f}, "column": {}, "row": {}, "state": "{}", "moving": {}, )"
        R"("shielded": {}, "stage": {}, "zone": {}, "bonus_zone": {}, "lava_y": {:.3f}, )"
        R"("score": {}, "dots": {}, "dots_all": {}, "stars": {}, "paused": {}}})"
        "\n",
        position.x, position.y, std::lround(position.x / kTileSize),
        std::lround(position.y / kTileSize), StateOf(hero), hero.Moving(), hero.shielded(),
        run->stageIndex(), run->zones.currentZone(), run->BonusZoneActive(),
        run->lavaFlow.lavaOffesetY(), dm.currentScore(), dm.stageDotsCollected(), dm.stageDotsAll(),
        dm.stageStarsCollected(), run->gamePaused());
}

}  // namespace

Commands LevelCommands() {
    return {
        {"hero", "Print the hero's place and state and the run's counters, as JSON", Hero},
    };
}

}  // namespace vorl
