#pragma once

#include <string>
#include <vector>

#include "mapcheck/dash_graph.h"

namespace vorl {

/// The arcade's shaft around the resting hero as it stands now, and the ways up through it.
class ShaftPlan {
public:
    using Edge = DashGraph::Edge;

    /// With `takeDoors`, a bonus door within reach is the goal, not the top of what is built.
    explicit ShaftPlan(bool takeDoors);

    /// Node 0 is the hero.
    const DashGraph::Node& node(int number) const { return graph_.nodes()[number]; }
    bool deadEnd() const { return distances_[0] == kNoWay; }
    /// The node's moves from which the goal can be reached, the shortest way first.
    std::vector<const Edge*> Moves(int from) const;
    bool LeadsOn(int from, const Edge& edge) const { return Distance(edge) < distances_[from]; }

    /// The model takes a platform to be wherever it suits. This says whether the hero's dash ends
    /// as planned when they all stay where they are.
    bool PlatformsAllow(const Edge& edge) const;
    /// The lower left corner, in the run, of each platform whose track the hero's dash meets.
    std::vector<Cell> PlatformsMet(const Edge& edge) const;
    /// Whether the cell lies beside a wall with pop-up spikes.
    bool OnPopUpSpikes(Cell cell) const;

    /// A cell of the plan in the run's cells.
    Cell InRun(Cell cell) const { return cell + corner_; }
    /// As a map file would have it, with the hero as its start.
    std::string Draw() const;

private:
    static constexpr int kNoWay = 1000;

    const StageInfo& map() const { return model_.terrain().map(); }
    HeroState Start() const;
    void MeasureWays(Outcome goal);
    int Distance(const Edge& edge) const;

    Cell corner_;
    DashModel model_;
    DashGraph graph_;
    Outcome goal_ = Outcome::Top;
    /// By node, in moves.
    std::vector<int> distances_;
};

}  // namespace vorl
