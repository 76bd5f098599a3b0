#include "screens/tour_walk.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "level/run/game_controller.h"
#include "playtest/script.h"
#include "screens/game_state_controller.h"

namespace vorl {
namespace {

void ShowUnreachable(const std::string& thing) {
    GameStateController& screens = *GameStateController::instance();
    const auto powerup = [](Powerup kind) { return [kind] { gc()->ActivatePowerup(kind, true); }; };
    const std::map<std::string, std::function<void()>> openers{
        {"shop", [&] { screens.ShowShop(); }},
        {"energy", [&] { screens.ShowEnergyRefill(); }},
        {"rating", [&] { screens.ShowRateUs(); }},
        {"share", [&] { screens.ShowSharing(); }},
        {"promotion", [&] { screens.ShowPromotionPopup({}); }},
        {"remove-ads", [&] { screens.ShowRemoveAdsPopup({}); }},
        {"loading", [&] { screens.ShowLoadingOverlay(true); }},
        {"score-boost", powerup(Powerup::ScoreBooster)},
        {"shield", powerup(Powerup::Shield)},
    };
    openers.at(thing)();
}

}  // namespace

Vec2 TourScreenSize(const std::string& screen) {
    char* rest = nullptr;
    const float width = std::strtof(screen.c_str(), &rest);
    return {width, std::strtof(rest + 1, nullptr)};
}

void WalkTour(const std::filesystem::path& script, const std::string& language,
              const std::string& screen,
              const std::function<void(Playtest&, const std::string&)>& look) {
    Playtest game({.scenes = GameScenes, .screenSize = TourScreenSize(screen), .fps = 20});
    RunCommands(game, fmt::format("set vorl.kcln {}\nset vorl.kgmp 3", language));
    if (screen.ends_with("+banner")) RunCommands(game, "setting ads placeholder");

    std::ifstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(fmt::format("{}:{} on {}", script.string(), ++number, screen));
        if (line.starts_with("look ")) {
            look(game, line.substr(5));
        } else if (line.starts_with("show ")) {
            ShowUnreachable(line.substr(5));
        } else {
            ASSERT_NO_THROW(RunCommands(game, line));
        }
    }
}

}  // namespace vorl
