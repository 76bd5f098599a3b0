/*
 * Checks one section of the arcade, from its shape to how it plays. `CheckSection` finds the role,
 * sends the shaft and the wind run to checks of their own, and puts the others through outline and
 * contents. Only a section with no breach so far goes on to `CheckForms`, which plays it with and
 * without enemies, as drawn and mirrored. Each form goes to `CheckPlay`, which builds a dash graph
 * for each way in and merges the lanes they reach. Breaches collect in a list that is passed
 * along, and an empty list is what lets the costlier steps run.
 */
#include <algorithm>

#include "mapcheck/rules.h"
#include "mapcheck/section_role.h"

namespace vorl {
namespace {

using enum LevelTileType;

// The breach messages spell out 19, 8 and 6 as text, so they must change together with these
// constants.
constexpr int kMaxRows = 19;
constexpr int kShaftRows = 8;
/// The shaft is bricked up seven rows below the first landing, which must be outside the section.
constexpr int kHighestFirstLanding = 6;
constexpr std::string_view kShaftRow = "#...........#";
// The open columns 1, 6 and 11 are those that the three entries of a zone start fly through; what
// lies between them is free.
constexpr std::string_view kOpenToShaftRow = "#.????.????.#";

bool IsStoryTile(LevelTileType tile) {
    return tile == Enter || tile == Exit || tile == Star || IsTileRotor(tile) ||
           MonkeysTriggerCount(tile) > 0 || SnakeEnterNumber(tile) > 0 ||
           SnakeExitNumber(tile) > 0 || SnakeTriggerNumber(tile) > 0;
}

void CheckShaft(const StageInfo& map, Breaches& breaches) {
    if (map.height != kShaftRows) breaches.push_back({{0, 0}, "the shaft has 8 rows"});
    for (int row = 0; row < map.height; ++row)
        CheckRow(map, row, kShaftRow, "the shaft is open from wall to wall", breaches);
    // `CheckRow` tells only solid from open, so a coin in the middle or a special block in the
    // wall would pass it. This catches everything but plain wall and nothing.
    for (const Cell cell : FindCells(map, [](LevelTileType t) { return t != None && t != Wall; })) {
        breaches.push_back({cell, "the shaft is empty"});
    }
}

void CheckOutline(const StageInfo& map, SectionRole role, Breaches& breaches) {
    std::string_view bottom = kJoinRow;
    if (role == SectionRole::ZoneStart) bottom = kOpenToShaftRow;
    if (role == SectionRole::PipesStart) bottom = kClosedRow;
    CheckRow(map, 0, bottom, "a bad join at the bottom", breaches);
    CheckRow(map, map.height - 1, kJoinRow, "a bad join at the top", breaches);

    // Only the main entry can open a side wall. For the first pipes section its first cell is {0,
    // 6}; for the other roles it is {6, 0}, which is in neither side column, so there only a bonus
    // door counts as an opening.
    const Entry entry = EntriesOf(role).front();
    for (int row = 0; row < map.height; ++row) {
        for (const Cell cell : {Cell{0, row}, Cell{kSectionWidth - 1, row}}) {
            const bool opening =
                cell == entry.start + entry.direction || TileAt(map, cell) == BonusDoor;
            // One comparison catches both mistakes: a solid tile where the opening should be, and
            // an open tile where the wall should be.
            if (IsSolid(TileAt(map, cell)) == opening) {
                breaches.push_back({cell, opening ? "the way in must be open" : "an open edge"});
            }
        }
    }
}

void CheckContents(const StageInfo& map, SectionType kind, SectionRole role, Breaches& breaches) {
    // Wants exactly one such tile, or none at all. A surplus is reported at the last one found, a
    // missing one at {0, 0}.
    const auto require = [&](LevelTileType tile, bool wanted, const char* what) {
        const std::vector<Cell> cells = FindCells(map, tile);
        if (cells.size() != (wanted ? 1 : 0))
            breaches.push_back({cells.empty() ? Cell{0, 0} : cells.back(), what});
    };
    require(BonusDoor, kind == SectionType::BonusEnter,
            "each bonus entrance, and nothing else, has one door");
    require(ZoneExit, role == SectionRole::ZoneExit || role == SectionRole::PipesEnd,
            "the last section of a zone, and no other, has one zone exit");

    for (const Cell door : FindCells(map, BonusDoor)) {
        if (door.x != 0 && door.x != kSectionWidth - 1)
            breaches.push_back({door, "a door stands in a side wall"});
    }
    for (const Cell exit : FindCells(map, ZoneExit)) {
        const bool passage = exit.x == kJoinColumn && IsSolid(TileAt(map, exit + kLeft)) &&
                             IsSolid(TileAt(map, exit + kRight));
        const int clear = static_cast<int>(OpenLine(map, exit, kUp).size());
        // The exit's own cell is not counted. In a section 15 rows high with the exit in row 10,
        // rows 11 to 14 must be open, which is 15 - 1 - 10 = 4 cells. The last pipes section needs
        // just one.
        const int needed = role == SectionRole::ZoneExit ? map.height - 1 - exit.y : 1;
        if (!passage || clear < needed)
            breaches.push_back(
                {exit, "a zone exit needs a one-wide passage in column 6, clear above"});
    }
    if (role == SectionRole::ZoneStart && map.at(kJoinColumn, 0) != None) {
        breaches.push_back({{kJoinColumn, 0}, "the hero starts here, so it must be empty"});
    }
}

/// A snake's ray finds no collider in a buried wall, and takes it for an opening.
void CheckThinWalls(const StageInfo& map, Breaches& breaches) {
    for (const Cell cell : FindCells(map, IsSolid)) {
        // Looks at the neighbour in direction d and at the corner clockwise from it: for up these
        // are (0, 1) and (1, 1). Over the four directions that covers all eight neighbours, so one
        // open corner is enough for a wall not to count as buried.
        const auto walled = [&](Cell d) {
            return IsTileWall(TileAt(map, cell + d)) &&
                   IsTileWall(TileAt(map, cell + d + Cell{d.y, -d.x}));
        };
        if (TileAt(map, cell) == WallEmpty || std::ranges::all_of(kDirections, walled)) {
            breaches.push_back({cell, "a snake takes this buried wall for an opening"});
        }
    }
}

void CheckEntry(const DashGraph& graph, const Terrain& terrain, SectionRole role,
                Breaches& breaches) {
    // Node 0 is where the flight begins, outside the section; its edges are the ways that the
    // first dash can go.
    const Cell start = graph.nodes()[0].state.cell();
    for (const DashGraph::Edge& edge : graph.nodes()[0].edges) {
        const Move& move = edge.move;
        const auto threat =
            std::ranges::find_if(move.path, [&](Cell c) { return terrain.Threatened(c); });
        if (threat != move.path.end() || !edge.usable()) {
            breaches.push_back({threat != move.path.end() ? *threat : move.to.cell(),
                                "the dash into the section is not safe"});
        }
        // A first dash that ends in anything but a rest is not early, however low it ends.
        const bool early = move.outcome == Outcome::Rest && move.to.row <= kHighestFirstLanding;
        // At a zone start this binds only the flight through the join column; those through
        // columns 1 and 11 may land higher.
        const bool mustLandEarly = role == SectionRole::PipesStart ||
                                   (role == SectionRole::ZoneStart && start.x == kJoinColumn);
        if (mustLandEarly && !early)
            breaches.push_back({move.to.cell(), "the dash into the section must land by row 6"});
    }
    if (!graph.CanFinish()[0])
        breaches.push_back({glm::max(start, 0), "the top is out of reach from here"});
}

/// A hero that has left may dash back down, into the section as it left it.
void CheckWayBack(const DashGraph& graph, const DashModel& model, Breaches& breaches) {
    // Many edges leave with the same bricks closed. The set keeps one of each, so that every state
    // is played back only once.
    std::set<std::set<int>> leftAs;
    for (const DashGraph::Node& node : graph.nodes()) {
        for (const DashGraph::Edge& edge : node.edges) {
            if (edge.finishes()) leftAs.insert(edge.move.to.closedBricks);
        }
    }
    const StageInfo& map = model.terrain().map();
    for (const std::set<int>& closedBricks : leftAs) {
        // Begins one row above the top row, in the join column, and flies down with the bricks as
        // they were on leaving.
        const DashGraph back(model, {kJoinColumn, map.height}, kDown, closedBricks);
        const DashGraph::Edge& fall = back.nodes()[0].edges.front();
        if (fall.to >= 0 && !back.CanFinish()[0])
            breaches.push_back({fall.move.to.cell(), "a trap for a hero that comes back down"});
        CheckMoves(back, map, breaches);
    }
}

Breaches CheckPlay(const StageInfo& map, SectionRole role, bool withEnemies) {
    Breaches breaches;
    const DashModel model(map);
    // The graphs are built on these tiles, so a bad tile ends the check before any dash is tried.
    CheckTiles(model.terrain(), breaches);
    if (!breaches.empty()) return breaches;

    // One flag per tile, true when a dash from at least one entry passes there. A door that only
    // the entry in column 1 leads to is therefore reachable.
    std::vector<bool> lanes(map.tiles.size());
    for (const Entry& entry : EntriesOf(role)) {
        const DashGraph graph(model, entry.start, entry.direction);
        CheckEntry(graph, model.terrain(), role, breaches);
        CheckMoves(graph, map, breaches);
        // A section with a zone exit is spared the way back.
        if (FindCells(map, ZoneExit).empty()) CheckWayBack(graph, model, breaches);
        for (std::size_t i = 0; i < lanes.size(); ++i) lanes[i] = lanes[i] || graph.lanes()[i];
    }
    if (!breaches.empty()) return breaches;

    if (withEnemies) CheckPickups(lanes, map, breaches);
    for (const Cell door : FindCells(map, BonusDoor)) {
        if (!lanes[IndexOf(map, door)]) breaches.push_back({door, "this door is unreachable"});
    }
    // The terrain records threats only inside its own map, so a hazard that reaches towards the
    // next section shows up in the last cell of the join.
    if (model.terrain().Threatened({kJoinColumn, map.height - 1})) {
        breaches.push_back({{kJoinColumn, map.height - 1}, "a hazard reaches through the join"});
    }
    return breaches;
}

/// Stops at the first form that has a breach, as the others would only repeat it.
Breaches CheckForms(StageInfo map, SectionRole role) {
    // The order matters: enemies are taken out of `map` in place and are not put back, so the
    // forms that have them must come first.
    for (const bool withEnemies : {true, false}) {
        if (!withEnemies) std::ranges::transform(map.tiles, map.tiles.begin(), TileWithoutEnemy);
        for (const bool mirrored : {false, true}) {
            // The first pipes section is mirrored together with its door.
            if (mirrored && role == SectionRole::PipesStart) continue;
            StageInfo form = map;
            if (mirrored) MirrorTiles(form.tiles, form.width);
            Breaches breaches = CheckPlay(form, role, withEnemies);
            for (Breach& breach : breaches) {
                // Turns the column back to the section as drawn: column 2 of the mirrored form is
                // 13 - 1 - 2 = column 10.
                if (mirrored) breach.cell.x = kSectionWidth - 1 - breach.cell.x;
                breach.what += std::string(mirrored ? " (mirrored)" : "") +
                               (withEnemies ? "" : " (without enemies)");
            }
            if (!breaches.empty()) return breaches;
        }
    }
    return {};
}

}  // namespace

Breaches CheckSection(const StageInfo& map, SectionType kind, int index) {
    // Comes before all else, because the row patterns and the side columns below count on a width
    // of 13.
    if (map.width != kSectionWidth || map.height > kMaxRows)
        return {{{0, 0}, "a section is 13 cells wide and at most 19 high"}};
    const SectionRole role = RoleOf(kind, index);
    Breaches breaches;
    if (role == SectionRole::Shaft) {
        CheckShaft(map, breaches);
        return breaches;
    }
    for (const Cell cell : FindCells(map, IsStoryTile))
        breaches.push_back({cell, "this tile belongs to story stages"});
    if (role == SectionRole::WindRun)
        return breaches.empty() ? CheckBonusRun(map, index) : breaches;

    CheckOutline(map, role, breaches);
    CheckContents(map, kind, role, breaches);
    if (kind == SectionType::Snake) CheckThinWalls(map, breaches);
    // Nothing is lost by assigning here, as the list is empty. The coin check that follows runs
    // either way and may add to it.
    if (breaches.empty()) breaches = CheckForms(map, role);
    if (FindCells(map, Coin).empty())
        breaches.push_back({{0, 0}, "a section needs coins, for power-ups to replace"});
    return breaches;
}

}  // namespace vorl
