/*
 * Checks a story stage from its walls to the run that collects everything. `CheckStage` goes from
 * layout to tiles to the dash graph, and returns early from each of these, because the next one
 * builds on it. After that the checks add to one list: pickups, a full route with its length and
 * depths, the single moves and the contents. The stage's number, which counts from 0, decides
 * whether the tutorial rules or the minimum length apply.
 */
#include <algorithm>

#include <fmt/format.h>

#include "mapcheck/route_finder.h"
#include "mapcheck/rules.h"

namespace vorl {
namespace {

using enum LevelTileType;

constexpr int kStars = 3;
constexpr int kFirstLongStage = 10;
constexpr int kLongStageDashes = 25;
constexpr int kTutorialStages = 2;
constexpr std::array kLessonSwipes{kRight, kUp, kLeft, kDown};

/// The lava starts 10.5 rows below the hero and never trails it by more than 17.
constexpr int kLavaDepthAtStart = 9;
constexpr int kLavaDepth = 15;
/// Whatever falls this far below the hero goes back to the pool.
constexpr int kPoolDepth = 50;

void CheckLayout(const StageInfo& map, Breaches& breaches) {
    for (const Cell cell : FindCells(map, [](LevelTileType tile) { return !IsSolid(tile); })) {
        // Subtracting and adding 1 moves both coordinates, so these are two opposite diagonal
        // neighbours. When both are in the map, the cell lies on none of the four edges.
        if (!Contains(map, cell - 1) || !Contains(map, cell + 1))
            breaches.push_back({cell, "an open edge: the perimeter must be closed"});
    }
    const std::vector<Cell> starts = FindCells(map, Enter);
    if (starts.size() != 1) {
        breaches.push_back(
            {starts.empty() ? Cell{0, 0} : starts.back(), "a stage has exactly one start"});
    } else if (TileAt(map, starts[0] + kDown) != Wall) {
        breaches.push_back({starts[0], "the start needs a wall beneath it"});
    }
    if (FindCells(map, Exit).empty()) breaches.push_back({{0, 0}, "a stage needs an exit"});
}

void CheckContents(const Terrain& terrain, Cell start, Breaches& breaches) {
    const StageInfo& map = terrain.map();
    if (const auto stars = FindCells(map, Star); stars.size() != kStars) {
        breaches.push_back({stars.empty() ? start : stars.back(),
                            fmt::format("a stage has {} stars, not {}", kStars, stars.size())});
    }
    if (terrain.Threatened(start)) breaches.push_back({start, "the start is not safe"});
    // The mirror of the arcade's own check, which turns away the tiles of story stages.
    for (const LevelTileType tile : {ZoneExit, BonusDoor}) {
        for (const Cell cell : FindCells(map, tile))
            breaches.push_back({cell, "this tile belongs to the arcade"});
    }
}

void CheckDepths(const Route& route, const StageInfo& map, Cell start, Breaches& breaches) {
    const bool lava = map.lavaSpeed > 0;
    // The highest row reached so far, not that of the whole route: a dip is measured against what
    // the hero had climbed by then.
    int highest = start.y;
    for (const Move& move : route) {
        for (const Cell cell : move.path) {
            highest = std::max(highest, cell.y);
            // Both limits may be met but not passed. From a start in row 20, row 11 is still fine
            // and row 10 is not; after a climb to row 40, row 25 is fine and row 24 is not.
            if (lava && (start.y - cell.y > kLavaDepthAtStart || highest - cell.y > kLavaDepth)) {
                breaches.push_back({cell, "the route dips into the lava"});
                return;
            }
            // The floor that the hero lands on lies one row lower still.
            if (highest - cell.y + 1 >= kPoolDepth) {
                // With 60 as the highest row, row 11 is reported, since 60 - 11 + 1 = 50, while
                // row 12 passes.
                breaches.push_back({cell, "the route comes back to rows that are gone by then"});
                return;
            }
        }
    }
}

void CheckRoute(const DashGraph& graph, const StageInfo& map, int number, Breaches& breaches) {
    const Cell start = graph.nodes()[0].state.cell();
    const std::optional<Route> route = FindFullRoute(graph, map);
    if (!route) {
        breaches.push_back({start, "no single run collects every pickup"});
        return;
    }
    CheckDepths(*route, map, start, breaches);
    // As numbers count from 0, the minimum length holds from the eleventh stage on.
    if (number >= kFirstLongStage && CountDashes(*route) < kLongStageDashes) {
        breaches.push_back({start, fmt::format("a full run takes {} dashes, fewer than {}",
                                               CountDashes(*route), kLongStageDashes)});
    }
}

void CheckControlsLesson(const DashModel& model, HeroState hero, Breaches& breaches) {
    if (!MechanicsOf(model.terrain().map()).empty())
        breaches.push_back({hero.cell(), "the first stage is plain and harmless"});
    for (const Cell swipe : kLessonSwipes) {
        // The swipes are played one after the other, each from where the last one ended. Each must
        // have a single outcome, a rest, and must move the hero by at least one cell, or the
        // lesson would stall.
        const std::vector<Move> moves = model.Dash(hero, swipe);
        if (moves.size() != 1 || moves[0].outcome != Outcome::Rest || moves[0].path.empty()) {
            breaches.push_back({hero.cell(), "the lesson's right, up, left, down ends here"});
            return;
        }
        hero = moves[0].to;
    }
}

void CheckForcedDot(const DashGraph& graph, const StageInfo& map, Breaches& breaches) {
    const auto takesNoDot = [&](const DashGraph::Edge& edge) {
        return std::ranges::none_of(edge.move.path, [&](Cell c) { return TileAt(map, c) == Dot; });
    };
    // Keeps only the dashes that pass over no dot. If the exit can still be reached with those,
    // the player could finish without touching one.
    if (graph.CanFinish(takesNoDot)[0]) {
        breaches.push_back({graph.nodes()[0].state.cell(), "a tutorial stage must force a dot"});
    }
}

}  // namespace

Breaches CheckStage(const StageInfo& map, int number) {
    Breaches breaches;
    CheckLayout(map, breaches);
    if (!breaches.empty()) return breaches;

    const DashModel model(map);
    CheckTiles(model.terrain(), breaches);
    if (!breaches.empty()) return breaches;

    // `CheckLayout` has made sure that there is exactly one start.
    const Cell start = FindCells(map, Enter).front();
    const DashGraph graph(model, start);
    if (!graph.CanFinish()[0]) return {{start, "the exit is out of reach"}};
    CheckPickups(graph.lanes(), map, breaches);
    // A pickup that no lane touches would also make the search for a full route fail, so the route
    // is sought only when every pickup passed.
    if (breaches.empty()) CheckRoute(graph, map, number, breaches);
    CheckMoves(graph, map, breaches);
    CheckContents(model.terrain(), start, breaches);
    if (number == 0) CheckControlsLesson(model, graph.nodes()[0].state, breaches);
    // This holds for numbers 0 and 1. A negative number is exempt from all the rules that go by
    // number.
    if (number >= 0 && number < kTutorialStages) CheckForcedDot(graph, map, breaches);
    return breaches;
}

}  // namespace vorl
