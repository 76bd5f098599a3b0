/*
 * Searches the dash graph for a run that takes every pickup and then finishes. The constructor
 * gives each pickup a bit and groups the nodes that can be reached from node 0 into regions.
 * `Winnable` tells, region by region, whether what is missing can still be had. `NextLeg` relies
 * on it to pass over moves that would spoil the run, and `Collect` strings such legs together.
 * Failures that `Winnable` records are kept as long as the finder, so later searches profit from
 * earlier ones.
 */
#include "mapcheck/route_finder.h"

#include <algorithm>
#include <limits>

#include "data/maps/map_error.h"

namespace vorl {
namespace {

/// When working upward, a pickup that lies a row lower is worth this many more moves.
constexpr float kMovesPerRow = 1.5f;

}  // namespace

RouteFinder::RouteFinder(const DashGraph& graph, const StageInfo& map)
    : nodes_(graph.nodes()),
      map_(map),
      bits_(map.tiles.size(), -1),
      regionOf_(nodes_.size(), -1),
      order_(nodes_.size(), -1) {
    const std::vector<Cell> pickups = FindCells(map, IsPickup);
    // Must come before the loop, as `set` throws for a bit beyond the bitset's size.
    if (pickups.size() > all_.size()) throw MapError("has too many pickups to search");
    for (int i = 0; i < std::ssize(pickups); ++i) {
        bits_[IndexOf(map, pickups[i])] = i;
        all_.set(i);
    }
    FindRegions(0);
}

// The cells must lie inside the map, because the index isn't checked.
RouteFinder::Pickups RouteFinder::PickupsAt(const std::vector<Cell>& cells) const {
    Pickups found;
    for (const Cell cell : cells) {
        if (const int bit = bits_[IndexOf(map_, cell)]; bit >= 0) found.set(bit);
    }
    return found;
}

std::optional<Route> RouteFinder::FindFullRoute() {
    if (!Winnable(regionOf_[0], all_)) return std::nullopt;
    if (map_.lavaSpeed > 0) return Collect(kMovesPerRow);
    // Nearest first suits a stage that winds down as well as up, but strands side pockets.
    const std::size_t upward = Collect(kMovesPerRow).size();
    // The third call repeats the run with fewer moves, nearest first on a tie, and leaves
    // `movesPerRow_` set to its value for `Choices`.
    return Collect(Collect(0).size() <= upward ? 0 : kMovesPerRow);
}

// Needs a winnable start: a leg without edges would leave `node` unchanged and the loop would
// never end. It ends at a finishing edge, whose `to` is negative.
Route RouteFinder::Collect(float movesPerRow) {
    movesPerRow_ = movesPerRow;
    Pickups missing = all_;
    Route route;
    for (int node = 0; node >= 0;) {
        for (const Edge* edge : NextLeg(node, missing).edges) {
            route.push_back(edge->move);
            missing &= ~PickupsAt(edge->move.path);
            node = edge->to;
        }
    }
    return route;
}

std::vector<RouteFinder::Choice> RouteFinder::Choices(int node, const Pickups& missing) {
    std::vector<Choice> choices;
    if (regionOf_[node] < 0) return choices;
    for (const Edge& edge : nodes_[node].edges) {
        if (!edge.usable() || !WinnableAfter(edge, missing)) continue;
        const std::optional<float> cost = Cost(edge, missing, 0);
        // A move without a cost of its own takes nothing, so `missing` still holds for the leg
        // after it.
        choices.push_back({&edge, cost ? *cost : 1 + NextLeg(edge.to, missing).cost});
    }
    std::ranges::stable_sort(choices, {}, &Choice::cost);
    return choices;
}

/// Tarjan's search, which closes each region after all that it leads to. Returns the earliest
/// open node that `node` leads back to.
int RouteFinder::FindRegions(int node) {
    int earliest = order_[node] = static_cast<int>(open_.size());
    open_.push_back(node);
    for (const Edge& edge : nodes_[node].edges) {
        if (!edge.usable() || edge.to < 0 || regionOf_[edge.to] >= 0) continue;
        // With nodes 0, 1 and 2 open and an edge from 2 back to 1, node 2 returns 1 and stays
        // open; node 1 then closes both as one region.
        earliest = std::min(earliest, order_[edge.to] < 0 ? FindRegions(edge.to) : order_[edge.to]);
    }
    if (earliest == order_[node]) CloseRegion(earliest);
    return earliest;
}

void RouteFinder::CloseRegion(int first) {
    const std::vector<int> members(open_.begin() + first, open_.end());
    open_.resize(first);
    const int number = static_cast<int>(regions_.size());
    // All members need their number first, so that the loop below can tell inner edges from ways
    // out.
    for (const int node : members) regionOf_[node] = number;

    Region region;
    for (const int node : members) {
        for (const Edge& edge : nodes_[node].edges) {
            if (!edge.usable()) continue;
            region.ahead |= PickupsAt(edge.move.path);
            if (edge.to >= 0 && regionOf_[edge.to] == number) {
                region.inside |= PickupsAt(edge.move.path);
                continue;
            }
            region.waysOut.push_back(&edge);
            // That region is already closed, so its `ahead` is complete.
            if (edge.to >= 0) region.ahead |= regions_[regionOf_[edge.to]].ahead;
        }
    }
    regions_.push_back(std::move(region));
}

bool RouteFinder::Winnable(int number, Pickups missing) {
    Region& region = regions_[number];
    missing &= ~region.inside;
    // Being ahead is not enough: pickups on two branches that never meet are both ahead, yet one
    // run can't take both. Only trying the ways out shows that, and `hopeless` saves doing it
    // twice.
    if ((missing & ~region.ahead).any() || region.hopeless.contains(missing)) return false;
    for (const Edge* edge : region.waysOut) {
        if (WinnableAfter(*edge, missing)) return true;
    }
    region.hopeless.insert(missing);
    return false;
}

bool RouteFinder::WinnableAfter(const Edge& edge, Pickups missing) {
    missing &= ~PickupsAt(edge.move.path);
    return edge.to < 0 ? edge.finishes() && missing.none() : Winnable(regionOf_[edge.to], missing);
}

/// Nothing for a move that neither collects nor finishes.
std::optional<float> RouteFinder::Cost(const Edge& edge, const Pickups& missing,
                                       std::size_t movesBefore) const {
    int lowest = map_.height;
    for (const Cell cell : edge.move.path) {
        const int bit = bits_[IndexOf(map_, cell)];
        if (bit >= 0 && missing[bit]) lowest = std::min(lowest, cell.y);
    }
    if (lowest == map_.height && !edge.finishes()) return std::nullopt;
    // At 1.5 moves a row, a pickup in row 2 after 7 moves costs 10 and beats one in row 4 after 5
    // moves, which costs 11. At 0 the nearer one wins. A finish that collects nothing counts as
    // the row above the map.
    return static_cast<float>(movesBefore) + movesPerRow_ * lowest;
}

/// The moves up to and with the next one that collects or finishes.
RouteFinder::Leg RouteFinder::NextLeg(int start, const Pickups& missing) {
    std::map<int, std::vector<const Edge*>> ways{{start, {}}};
    Leg best{.cost = std::numeric_limits<float>::max()};
    std::vector<int> queue{start};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int node = queue[i];
        // Ways leave the queue shortest first and rows add nothing negative, so no later one can
        // be cheaper.
        if (static_cast<float>(ways[node].size()) >= best.cost) break;
        for (const Edge& edge : nodes_[node].edges) {
            if (!edge.usable()) continue;
            const std::optional<float> cost = Cost(edge, missing, ways[node].size());
            if (cost ? *cost >= best.cost : ways.contains(edge.to)) continue;
            // Within a region the hero can always come back, so only a move that leaves it needs
            // the costlier test.
            const bool staysInRegion = edge.to >= 0 && regionOf_[edge.to] == regionOf_[node];
            if (!staysInRegion && !WinnableAfter(edge, missing)) continue;

            std::vector<const Edge*>& way = cost ? best.edges : ways[edge.to];
            way = ways[node];
            way.push_back(&edge);
            if (cost) {
                best.cost = *cost;
            } else {
                queue.push_back(edge.to);
            }
        }
    }
    return best;
}

std::optional<Route> FindFullRoute(const DashGraph& graph, const StageInfo& map) {
    return RouteFinder(graph, map).FindFullRoute();
}

int CountDashes(const Route& route) {
    return static_cast<int>(std::ranges::count_if(route, &Move::isDash));
}

std::string Swipes(const Route& route) {
    std::string letters;
    // The letters follow the order of `kDirections`. A wait's zero swipe isn't found there, which
    // gives index 4, the 'w'.
    for (const Move& move : route)
        letters += "ULRDw"[std::ranges::find(kDirections, move.swipe) - kDirections.begin()];
    return letters;
}

}  // namespace vorl
