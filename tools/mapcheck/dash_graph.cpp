/*
 * Explores the states that a hero can get into, starting from one, and stores them as numbered
 * nodes with the moves between them. The constructor does the whole search and marks the cells
 * passed on the way; afterwards the graph is only read. CanFinish then works backwards from the
 * finishing moves to tell which nodes have a way on.
 */
#include "mapcheck/dash_graph.h"

#include "data/maps/map_error.h"

namespace vorl {
namespace {

constexpr std::size_t kMaxStates = 30000;

}  // namespace

DashGraph::DashGraph(const DashModel& model, Cell start, Cell entry,
                     const std::set<int>& closedBricks)
    : DashGraph(model, HeroState{.column = start.x, .row = start.y, .closedBricks = closedBricks},
                entry) {}

DashGraph::DashGraph(const DashModel& model, const HeroState& start, Cell entry) {
    const StageInfo& map = model.terrain().map();
    lanes_.resize(map.tiles.size());
    NodeOf(start);
    // The list doubles as the queue: NodeOf appends new states while the loop runs, and it ends
    // when no move leads to a new one.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // A copy, because NodeOf may grow the list and move its nodes in memory.
        const HeroState from = nodes_[i].state;
        const bool entering = i == 0 && entry != Cell{0, 0};
        for (Move& move : entering ? model.Dash(from, entry) : model.Moves(from)) {
            const bool rests = move.outcome == Outcome::Rest || move.outcome == Outcome::Caught;
            // Worked out before the move is moved into the edge below.
            const int to = rests && Contains(map, move.to.cell()) ? NodeOf(move.to) : -1;
            Edge edge{std::move(move), to};
            // A door counts for the lanes although it is neither a rest nor a finish. The path
            // holds the cells entered, so the start is not marked by leaving it.
            if (edge.usable() || edge.move.outcome == Outcome::Door) {
                for (const Cell cell : edge.move.path) lanes_[IndexOf(map, cell)] = true;
            }
            nodes_[i].edges.push_back(std::move(edge));
        }
    }
}

std::vector<bool> DashGraph::CanFinish(const std::function<bool(const Edge&)>& allowed) const {
    std::vector<std::vector<int>> sources(nodes_.size());
    std::vector<int> open;
    for (int i = 0; i < std::ssize(nodes_); ++i) {
        for (const Edge& edge : nodes_[i].edges) {
            if (!edge.usable() || (allowed && !allowed(edge))) continue;
            // A finishing edge leads to no node, so its origin is where the backward search
            // begins.
            if (edge.finishes()) open.push_back(i);
            if (edge.to >= 0) sources[edge.to].push_back(i);
        }
    }
    std::vector<bool> finishing(nodes_.size());
    while (!open.empty()) {
        const int node = open.back();
        open.pop_back();
        // A node can be queued by several edges, and cycles would queue it forever without this.
        if (finishing[node]) continue;
        finishing[node] = true;
        open.insert(open.end(), sources[node].begin(), sources[node].end());
    }
    return finishing;
}

// The size is the number that a new state would get; a known state keeps its old one.
int DashGraph::NodeOf(const HeroState& state) {
    const auto [entry, added] = numbers_.try_emplace(state, static_cast<int>(nodes_.size()));
    if (added) nodes_.push_back({state, {}});
    if (nodes_.size() > kMaxStates)
        throw MapError("has too many states to search: use fewer close bricks or timer walls");
    return entry->second;
}

}  // namespace vorl
