/*
 * Pins down the moves of the dash model by solving small drawn maps. FullRun parses a grid, builds
 * the graph from the first Enter tile, asks the route finder for a run and spells it as letters. A
 * test compares that one string, so it depends on both the model and the finder.
 */
#include "mapcheck/dash_model.h"

#include <gtest/gtest.h>

#include "data/maps/map_grid.h"
#include "mapcheck/route_finder.h"

namespace vorl {
namespace {

/// The swipes of a run that collects everything, 'w' for a wait; "none" when there is no such run.
std::string FullRun(std::string_view grid) {
    const StageInfo map = ParseMapGrid(grid);
    const DashModel model(map);
    const DashGraph graph(model, FindCells(map, LevelTileType::Enter).at(0));
    const std::optional<Route> route = FindFullRoute(graph, map);
    return route ? Swipes(*route) : "none";
}

TEST(DashModel, TramplinsTurnADashAndPortalsKeepItsDirection) {
    EXPECT_EQ(FullRun(R"(
        #######
        #F.E###
        #.###1#
        #1###.#
        ###S.J#
        #######)"),
              "R");
}

// The dash right ends on the pickup in column 5; the dash back stops in column 3, under E, only if
// column 2 has shut meanwhile.
TEST(DashModel, CloseBricksAndTimerWallsStopTheWayBack) {
    EXPECT_EQ(FullRun("#######\n###E###\n#Sc  .#\n#######"), "RLU");
    EXPECT_EQ(FullRun("#######\n###E###\n#St  .#\n#######"), "RLU");
    EXPECT_EQ(FullRun("#######\n###E###\n#Si  .#\n#######"), "none");
}

TEST(DashModel, OnlyATimerWallOpensAgain) {
    EXPECT_EQ(FullRun("#######\n#E#####\n#St  .#\n#######"), "RwLU");
    EXPECT_EQ(FullRun("#######\n#E#####\n#Sc  .#\n#######"), "none");
}

TEST(DashModel, APlatformCarriesTheHeroUntilEitherMeetsAWall) {
    // The spikes forbid a dash up the rider's column, but stop the ride.
    EXPECT_EQ(FullRun(R"(
        ####X#
        ###X #
        #E   #
        ###  #
        #S  A#
        ######)"),
              "RwL");
}

TEST(DashModel, ARotorTurnsTheHeroWithIt) {
    EXPECT_EQ(FullRun(R"(
        #########
        ####E####
        ##     ##
        #       #
        #S #@   #
        #       #
        ##     ##
        #########)"),
              "RwU");
}

TEST(DashModel, ABatCanBeCrossedButNotOvertaken) {
    EXPECT_EQ(FullRun("#######\n### ###\n#S n E#\n#######"), "R");
    EXPECT_EQ(FullRun("#######\n#####E#\n#S (  #\n#######"), "none");
}

// A first dash right takes the lower pickup, but the c in column 2 then bars the way to the upper
// one, so the run must start upwards.
TEST(RouteFinder, PutsOffTheNearestPickupWhenThereIsNoWayBackFromIt) {
    EXPECT_EQ(FullRun(R"(
        #######
        #  .#E#
        # ### #
        #Sc.  #
        #######)"),
              "URLDRU");
}

}  // namespace
}  // namespace vorl
