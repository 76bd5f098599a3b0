#pragma once

#include <functional>
#include <map>
#include <vector>

#include "mapcheck/dash_model.h"

namespace vorl {

/// Every state in which the hero can come to rest, and the moves between them.
class DashGraph {
public:
    struct Edge {
        /// The player can choose it, and lives.
        bool usable() const { return move.outcome == Outcome::Rest || finishes(); }
        bool finishes() const {
            return move.outcome == Outcome::Exit || move.outcome == Outcome::Top;
        }

        Move move;
        /// The node that it leads to, or -1.
        int to = -1;
    };

    struct Node {
        HeroState state;
        std::vector<Edge> edges;
    };

    /// Node 0 is `start`. With an `entry` direction the hero comes flying in from there instead of
    /// resting. Throws a `MapError` when the map has more states than can be searched.
    DashGraph(const DashModel& model, Cell start, Cell entry = {0, 0},
              const std::set<int>& closedBricks = {});
    DashGraph(const DashModel& model, const HeroState& start, Cell entry = {0, 0});

    const std::vector<Node>& nodes() const { return nodes_; }

    /// By cell index: some move that the player can choose and survive enters the cell.
    const std::vector<bool>& lanes() const { return lanes_; }

    /// By node: the exit or the top can be reached from there, by the allowed edges alone.
    std::vector<bool> CanFinish(const std::function<bool(const Edge&)>& allowed = {}) const;

private:
    int NodeOf(const HeroState& state);

    std::vector<Node> nodes_;
    std::map<HeroState, int> numbers_;
    std::vector<bool> lanes_;
};

}  // namespace vorl
