#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "mapcheck/dash_graph.h"

namespace vorl {

using Route = std::vector<Move>;

/// Finds runs that collect every pickup and then finish. It goes for a near pickup or a low one
/// (under lava always a low one) that leaves the rest within reach, so its way is what a player
/// would take and not always the shortest.
class RouteFinder {
public:
    using Edge = DashGraph::Edge;
    using Pickups = std::bitset<1024>;

    struct Choice {
        const Edge* edge;
        /// Of the way to the next pickup that begins with this move.
        float cost;
    };

    /// Both must outlive it.
    RouteFinder(const DashGraph& graph, const StageInfo& map);

    Pickups PickupsAt(const std::vector<Cell>& cells) const;

    /// From the graph's start; nothing only when there is no such run.
    std::optional<Route> FindFullRoute();
    /// The moves from a node after which a full run is still possible, the best first by the
    /// measure of the last route found.
    std::vector<Choice> Choices(int node, const Pickups& missing);

private:
    /// States that all lead to one another, so the hero can take everything between them.
    struct Region {
        Pickups inside;
        /// All that lies inside or anywhere further on.
        Pickups ahead;
        std::vector<const Edge*> waysOut;
        /// What was still missing on earlier visits that came to nothing.
        std::unordered_set<Pickups> hopeless;
    };

    struct Leg {
        std::vector<const Edge*> edges;
        float cost = 0;
    };

    Route Collect(float movesPerRow);
    int FindRegions(int node);
    void CloseRegion(int first);
    bool Winnable(int number, Pickups missing);
    bool WinnableAfter(const Edge& edge, Pickups missing);
    std::optional<float> Cost(const Edge& edge, const Pickups& missing,
                              std::size_t movesBefore) const;
    Leg NextLeg(int start, const Pickups& missing);

    const std::vector<DashGraph::Node>& nodes_;
    const StageInfo& map_;
    /// By cell index: the pickup's bit, or -1.
    std::vector<int> bits_;
    Pickups all_;
    float movesPerRow_ = 0;

    std::vector<Region> regions_;
    std::vector<int> regionOf_;
    /// By node: its place in `open_`, the nodes that are visited but in no region yet.
    std::vector<int> order_;
    std::vector<int> open_;
};

std::optional<Route> FindFullRoute(const DashGraph& graph, const StageInfo& map);

int CountDashes(const Route& route);
/// A letter a move: U, L, R, D, or w for a wait.
std::string Swipes(const Route& route);

}  // namespace vorl
