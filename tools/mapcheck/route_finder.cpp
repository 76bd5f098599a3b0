#include "mapcheck/route_finder.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <unordered_set>

#include "data/maps/map_error.h"

namespace vorl {
namespace {

using Edge = DashGraph::Edge;
using Pickups = std::bitset<1024>;

/// When working upward, a pickup that lies a row lower is worth this many more moves.
constexpr float kMovesPerRow = 1.5f;

/// States that all lead to one another, so the hero can take everything between them.
struct Region {
    Pickups inside;
    /// All that lies inside or anywhere further on.
    Pickups ahead;
    std::vector<const Edge*> waysOut;
    /// What was still missing on earlier visits that came to nothing.
    std::unordered_set<Pickups> hopeless;
};

class RouteFinder {
public:
    RouteFinder(const DashGraph& graph, const StageInfo& map)
        : nodes_(graph.nodes()),
          map_(map),
          bits_(map.tiles.size(), -1),
          regionOf_(nodes_.size(), -1),
          order_(nodes_.size(), -1) {
        const std::vector<Cell> pickups = FindCells(map, IsPickup);
        if (pickups.size() > missing_.size()) throw MapError("has too many pickups to search");
        for (int i = 0; i < std::ssize(pickups); ++i) {
            bits_[IndexOf(map, pickups[i])] = i;
            missing_.set(i);
        }
        FindRegions(0);
    }

    std::optional<Route> Find() {
        if (!Winnable(regionOf_[0], missing_)) return std::nullopt;
        const Route upward = Collect(kMovesPerRow);
        if (map_.lavaSpeed > 0) return upward;
        // Nearest first suits a stage that winds down as well as up, but strands side pockets.
        const Route nearest = Collect(0);
        return nearest.size() <= upward.size() ? nearest : upward;
    }

private:
    Route Collect(float movesPerRow) {
        const Pickups all = missing_;
        Route route;
        for (int node = 0; node >= 0;) {
            for (const Edge* edge : NextLeg(node, movesPerRow)) {
                route.push_back(edge->move);
                missing_ &= ~Taken(*edge);
                node = edge->to;
            }
        }
        missing_ = all;
        return route;
    }

    Pickups Taken(const Edge& edge) const {
        Pickups taken;
        for (const Cell cell : edge.move.path) {
            if (const int bit = bits_[IndexOf(map_, cell)]; bit >= 0) taken.set(bit);
        }
        return taken;
    }

    /// Tarjan's search, which closes each region after all that it leads to. Returns the earliest
    /// open node that `node` leads back to.
    int FindRegions(int node) {
        int earliest = order_[node] = static_cast<int>(open_.size());
        open_.push_back(node);
        for (const Edge& edge : nodes_[node].edges) {
            if (!edge.usable() || edge.to < 0 || regionOf_[edge.to] >= 0) continue;
            earliest =
                std::min(earliest, order_[edge.to] < 0 ? FindRegions(edge.to) : order_[edge.to]);
        }
        if (earliest == order_[node]) CloseRegion(earliest);
        return earliest;
    }

    void CloseRegion(int first) {
        const std::vector<int> members(open_.begin() + first, open_.end());
        open_.resize(first);
        const int number = static_cast<int>(regions_.size());
        for (const int node : members) regionOf_[node] = number;

        Region region;
        for (const int node : members) {
            for (const Edge& edge : nodes_[node].edges) {
                if (!edge.usable()) continue;
                region.ahead |= Taken(edge);
                if (edge.to >= 0 && regionOf_[edge.to] == number) {
                    region.inside |= Taken(edge);
                    continue;
                }
                region.waysOut.push_back(&edge);
                if (edge.to >= 0) region.ahead |= regions_[regionOf_[edge.to]].ahead;
            }
        }
        regions_.push_back(std::move(region));
    }

    bool Winnable(int number, Pickups missing) {
        Region& region = regions_[number];
        missing &= ~region.inside;
        if ((missing & ~region.ahead).any() || region.hopeless.contains(missing)) return false;
        for (const Edge* edge : region.waysOut) {
            if (WinnableAfter(*edge, missing)) return true;
        }
        region.hopeless.insert(missing);
        return false;
    }

    bool WinnableAfter(const Edge& edge, Pickups missing) {
        missing &= ~Taken(edge);
        return edge.to < 0 ? edge.finishes() && missing.none()
                           : Winnable(regionOf_[edge.to], missing);
    }

    /// Nothing for a move that neither collects nor finishes.
    std::optional<float> Cost(const Edge& edge, std::size_t movesBefore, float movesPerRow) const {
        int lowest = map_.height;
        for (const Cell cell : edge.move.path) {
            const int bit = bits_[IndexOf(map_, cell)];
            if (bit >= 0 && missing_[bit]) lowest = std::min(lowest, cell.y);
        }
        if (lowest == map_.height && !edge.finishes()) return std::nullopt;
        return static_cast<float>(movesBefore) + movesPerRow * lowest;
    }

    /// The moves up to and with the next one that collects or finishes.
    std::vector<const Edge*> NextLeg(int start, float movesPerRow) {
        std::map<int, std::vector<const Edge*>> ways{{start, {}}};
        std::vector<const Edge*> best;
        float bestCost = std::numeric_limits<float>::max();
        std::vector<int> queue{start};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int node = queue[i];
            if (static_cast<float>(ways[node].size()) >= bestCost) break;
            for (const Edge& edge : nodes_[node].edges) {
                if (!edge.usable()) continue;
                const std::optional<float> cost = Cost(edge, ways[node].size(), movesPerRow);
                if (cost ? *cost >= bestCost : ways.contains(edge.to)) continue;
                const bool staysInRegion = edge.to >= 0 && regionOf_[edge.to] == regionOf_[node];
                if (!staysInRegion && !WinnableAfter(edge, missing_)) continue;

                std::vector<const Edge*>& way = cost ? best : ways[edge.to];
                way = ways[node];
                way.push_back(&edge);
                if (cost) {
                    bestCost = *cost;
                } else {
                    queue.push_back(edge.to);
                }
            }
        }
        return best;
    }

    const std::vector<DashGraph::Node>& nodes_;
    const StageInfo& map_;
    /// By cell index: the pickup's bit, or -1.
    std::vector<int> bits_;
    Pickups missing_;

    std::vector<Region> regions_;
    std::vector<int> regionOf_;
    /// By node: its place in `open_`, the nodes that are visited but in no region yet.
    std::vector<int> order_;
    std::vector<int> open_;
};

}  // namespace

std::optional<Route> FindFullRoute(const DashGraph& graph, const StageInfo& map) {
    return RouteFinder(graph, map).Find();
}

int CountDashes(const Route& route) {
    return static_cast<int>(std::ranges::count_if(route, &Move::isDash));
}

std::string Swipes(const Route& route) {
    std::string letters;
    for (const Move& move : route)
        letters += "ULRDw"[std::ranges::find(kDirections, move.swipe) - kDirections.begin()];
    return letters;
}

}  // namespace vorl
