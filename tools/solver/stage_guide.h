#pragma once

#include "engine/core/event.h"
#include "mapcheck/route_finder.h"
#include "solver/search.h"

namespace vorl {

/// Leads through a story stage by every pickup. It finds the running game's state in the stage's
/// dash graph each time anew, so rotors, platforms and timer walls may keep their own time.
class StageGuide : public Guide {
public:
    /// Make it before the run starts, as it counts the rotors' turns.
    explicit StageGuide(const StageInfo& stage);

    bool hasRoute() { return finder_.FindFullRoute().has_value(); }

    Advice Look() override;
    bool Arrived() const override;
    std::string Describe(Cell cell) const override;

private:
    /// What the run shows, in the map's cells.
    struct Sight {
        Cell hero{0};
        /// The lower left corner of the platform that the hero rides.
        std::optional<Cell> platform;
        bool onRotor = false;
        bool onTimerWall = false;
        std::set<int> closedBricks;
        std::set<int> solidTimerWalls;
        std::vector<Cell> pickups;
    };

    const StageInfo& map() const { return model_.terrain().map(); }
    bool IsCalm(const HeroState& from, const Move& move) const;
    Sight See() const;
    /// The node that fits best; -1 between two nodes, as in the middle of a ride.
    int Locate(const Sight& sight) const;
    bool Fits(const HeroState& state, const Sight& sight) const;

    DashModel model_;
    Cell start_;
    DashGraph graph_;
    RouteFinder finder_;
    /// With rotors, light balls or monkeys, no place is sure to be calm.
    bool restless_;
    int turns_ = 0;
    Subscription turnCounter_;
    /// The last advice stands for as long as its situation does.
    Advice advice_;
};

}  // namespace vorl
