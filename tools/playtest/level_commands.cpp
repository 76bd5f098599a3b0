/*
 * Starts runs and prints the state of the one going on. Both start commands go through StartRun,
 * which waits for the screens, clears popups, picks the stage, switches to the HUD and returns
 * only when the run takes swipes, so the next command of a script can play at once. Hero only
 * reads, and fails when there is no run.
 */
#include <array>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/core/keyed_table.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"
#include "playtest/command.h"
#include "screens/game_state_controller.h"
#include "screens/popups/popup.h"

namespace vorl {
namespace {

/// Goes straight to the HUD from wherever the game is, past any popup.
void StartRun(Playtest& game, int stageIndex) {
    const auto screenIsUp = [] { return GameStateController::instance() != nullptr; };
    if (!game.WaitUntil(screenIsUp)) throw PlaytestError("the game never left its splash");
    // The title screen starts the services on its first frames.
    game.RunFrames(2);

    // Stages count from 0: with 40 of them, 39 is the last to pass.
    if (stageIndex >= dm().stagesCount()) {
        throw PlaytestError(fmt::format("there are only {} stages", dm().stagesCount()));
    }
    GameStateController& screens = *GameStateController::instance();
    // Asks for the top popup again after each removal and a frame, since another may lie beneath
    // or open in its place. The loop ends only when none is left.
    while (const Popup* popup = screens.topPopup()) {
        popup->object().Destroy();
        game.RunFrames();
    }

    // Has to come before the HUD is made, as that choice decides which kind it shows.
    dm().setActiveStage(stageIndex);
    // A new HUD even in a run, since a HUD shows either stages or the arcade.
    if (screens.hud()) {
        screens.UpdateGameState();
    } else {
        screens.setGameState(GameState::GameActive);
    }
    // Lets the switch happen before the wait below. Without these frames, a run that was already
    // going could pass the test in place of the new one.
    game.RunFrames(2);
    const auto takesSwipes = [] {
        const GameController* run = gc();
        return run && run->touchesEnabled;
    };
    if (!game.WaitUntil(takesSwipes)) throw PlaytestError("the run never took swipes");
}

void Stage(Playtest& game, const Arguments& arguments) {
    StartRun(game, arguments.Count(0));
}

void Arcade(Playtest& game, const Arguments& /*arguments*/) {
    // A stage index of -1 stands for the arcade.
    StartRun(game, -1);
}

std::string_view StateOf(const PlayerController& hero) {
    using enum PlayerState;
    // The state's number is the index into this table, so the rows must keep the order of the
    // enum.
    constexpr std::array<Keyed<PlayerState, std::string_view>, 6> kNames{{
        {Undefined, "Undefined"},
        {Arrive, "Arrive"},
        {Idle, "Idle"},
        {Jump, "Jump"},
        {LongJump, "LongJump"},
        {Run, "Run"},
    }};
    // Ties the table to the enum up to Run. A state added after Run needs a new row and a new
    // bound here, or the lookup below throws for it.
    static_assert(InKeyOrder(kNames, 1 + static_cast<int>(Run)));
    // Comes before the lookup because the skin still holds some state when the hero's object is
    // inactive.
    if (!hero.object().activeSelf()) return "Dead";
    return kNames.at(static_cast<std::size_t>(hero.skin.state())).value;
}

void Hero(Playtest& game, const Arguments& /*arguments*/) {
    game.Begin();
    const GameController* run = gc();
    if (!run) throw PlaytestError("there is no run");

    const PlayerController& hero = *run->playerController;
    const Vec2 position = hero.object().position();
    // Column and row are the nearest whole tiles, so 2.6 tiles to the right is column 3. Doubled
    // braces are how fmt writes a single one.
    game.out() << fmt::format(
        R"({{"x": {:.3f}, "y": {:.3f}, "column": {}, "row": {}, "state": "{}", "moving": {}, )"
        R"("shielded": {}, "stage": {}, "zone": {}, "bonus_zone": {}, "lava_y": {:.3f}, )"
        R"("score": {}, "dots": {}, "dots_all": {}, "stars": {}, "paused": {}}})"
        "\n",
        position.x, position.y, std::lround(position.x / kTileSize),
        std::lround(position.y / kTileSize), StateOf(hero), hero.Moving(), hero.shielded(),
        run->stageIndex(), run->zones.currentZone(), run->BonusZoneActive(),
        run->lavaFlow.lavaOffesetY(), dm().currentScore(), dm().stageDotsCollected(),
        dm().stageDotsAll(), dm().stageStarsCollected(), run->gamePaused());
}

}  // namespace

Commands LevelCommands() {
    return {
        {"stage N", "Start that story stage, from 0, and wait until it takes swipes", Stage},
        {"arcade", "Start an arcade run, and wait until it takes swipes", Arcade},
        {"hero", "Print the hero's place and state and the run's counters, as JSON", Hero},
    };
}

}  // namespace vorl
