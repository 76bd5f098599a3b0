#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/data_manager.h"
#include "engine/scene/world.h"
#include "playtest/script.h"
#include "screens/game_state_controller.h"

namespace vorl {

/// The whole game, driven by playtest commands, for what a script alone cannot set up or see.
class GameTest : public testing::Test {
protected:
    void Play(const std::string& commands) { RunCommands(game, commands); }

    /// With the tutorial behind the player.
    void ReachTitle() { Play("set vorl.ktst 13\nuntil MainMenuController"); }
    void EnterHub() { Play("tap MainMenuController/BtnPlay\nuntil GameOverController"); }
    /// Waits until the hub takes touches.
    void ReachHub() {
        ReachTitle();
        EnterHub();
        ASSERT_TRUE(game.WaitUntil([] { return screens().touchesEnabled(); }));
    }

    static GameStateController& screens() { return *GameStateController::instance(); }
    static SceneObject* Find(std::string_view name) { return World::current().FindObject(name); }

    Playtest game{{.scenes = GameScenes}};
};

}  // namespace vorl
