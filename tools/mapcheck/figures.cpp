/*
 * Turns one map into text: a summary with an estimated full run, or a drawing of where the hero
 * can go. Both public functions build a dash model, let `Explore` grow a graph from the map's way
 * in, and stop early when there is no graph. The summary then asks the route finder for a full run
 * and times it move by move, while the drawing lays marks over a grid that is indexed like the
 * map's tiles.
 */
#include "mapcheck/figures.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/maps/tile_size.h"
#include "level/run/lava.h"
#include "mapcheck/route_finder.h"
#include "mapcheck/rules.h"
#include "mapcheck/section_role.h"

namespace vorl {
namespace {

/// The pace of a practised player, for the estimates.
constexpr float kSecondsPerDash = 0.35f;
constexpr float kSecondsPerWait = 1;
constexpr float kSecondsPerCell = 0.024f;
/// Added for a dash across a place that a hazard strikes.
constexpr float kSecondsPerThreat = 0.4f;

// A section is entered by the first entry of its role, a stage at its first Enter tile. Empty for
// a wind run and for a stage without an Enter tile, so callers must check.
std::optional<DashGraph> Explore(const MapSource& source, const DashModel& model) {
    if (source.kind) {
        const SectionRole role = RoleOf(*source.kind, source.index);
        if (role == SectionRole::WindRun) return std::nullopt;
        const Entry entry = EntriesOf(role).front();
        return DashGraph(model, entry.start, entry.direction);
    }
    const std::vector<Cell> starts = FindCells(source.grid.map, LevelTileType::Enter);
    if (starts.empty()) return std::nullopt;
    return DashGraph(model, starts.front());
}

std::string DescribeRoute(const Route& route, const Terrain& terrain, Cell start) {
    // In rows a second, at its top speed from the start.
    const float lavaSpeed =
        static_cast<float>(terrain.map().lavaSpeed) * StageInfo::kLavaSpeedUnit / kTileSize;
    float lava = static_cast<float>(start.y) - Lava::kSafeRows;
    float lead = Lava::kSafeRows;
    float seconds = 0;
    int risky = 0;
    for (const Move& move : route) {
        const bool threatened =
            std::ranges::any_of(move.path, [&](Cell c) { return terrain.Threatened(c); });
        // A dash over 5 cells takes 0.35 + 5 * 0.024 = 0.47 s, or 0.87 s when any of them is
        // threatened.
        const float time = (move.isDash() ? kSecondsPerDash : kSecondsPerWait) +
                           (threatened ? kSecondsPerThreat : 0) +
                           kSecondsPerCell * static_cast<float>(move.path.size());
        seconds += time;
        risky += threatened ? 1 : 0;

        lava += lavaSpeed * time;
        // Holds the lower end of the move against the lava at the move's end, so the lead comes
        // out too small rather than too large.
        lead = std::min(lead, static_cast<float>(std::min(start.y, move.to.row)) - lava);
        start = move.to.cell();
        // After a move the lava is pulled up to within `kLongestRows` of the hero. This follows
        // the lead, so a long climb doesn't shorten the lead of its own move.
        lava = std::max(lava, static_cast<float>(start.y) - Lava::kLongestRows);
    }
    std::string text = fmt::format("{} dashes ({} threatened), about {:.0f} s", CountDashes(route),
                                   risky, seconds);
    if (lavaSpeed > 0) text += fmt::format(", at least {:.0f} rows ahead of the lava", lead);
    return fmt::format("{}\n    {}", text, Swipes(route));
}

std::string LaneMarks(const DashGraph& graph, const Terrain& terrain) {
    const StageInfo& map = terrain.map();
    std::string marks(map.tiles.size(), ' ');
    for (const Cell cell : FindCells(map, IsSolid)) marks[IndexOf(map, cell)] = '#';
    for (const Cell cell : FindCells(map, IsPickup)) marks[IndexOf(map, cell)] = '?';
    for (int i = 0; i < std::ssize(marks); ++i) {
        // Lanes overwrite pickups, so a '?' that survives is one on no lane.
        if (graph.lanes()[i])
            marks[i] = terrain.Threatened({i % map.width, i / map.width}) ? '~' : '.';
    }
    const std::vector<bool> finishing = graph.CanFinish();
    for (std::size_t i = 0; i < finishing.size(); ++i) {
        const Cell cell = graph.nodes()[i].state.cell();
        // Several states can rest on one cell; once one of them can't finish, the '!' stays. A
        // state outside the map has no mark to set.
        if (Contains(map, cell) && marks[IndexOf(map, cell)] != '!')
            marks[IndexOf(map, cell)] = finishing[i] ? 'O' : '!';
    }
    return marks;
}

}  // namespace

std::string DescribeFigures(const MapSource& source) {
    const StageInfo& map = source.grid.map;
    const DashModel model(map);
    std::string text = fmt::format(
        "{} \"{}\": {}x{}, {} pickups, [{}]", source.Name(), source.grid.title, map.width,
        map.height, FindCells(map, IsPickup).size(), fmt::join(MechanicsOf(map), ", "));
    const std::optional<DashGraph> graph = Explore(source, model);
    if (!graph) return text;
    const std::optional<Route> route = FindFullRoute(*graph, map);
    if (!route) return text + ", no run collects everything";
    return text + ", " + DescribeRoute(*route, model.terrain(), graph->nodes()[0].state.cell());
}

std::string DrawLanes(const MapSource& source) {
    const StageInfo& map = source.grid.map;
    const DashModel model(map);
    const std::optional<DashGraph> graph = Explore(source, model);
    if (!graph) return {};
    const std::string marks = LaneMarks(*graph, model.terrain());

    std::string text = source.Name() + '\n';
    // Row 0 is the bottom, so the top row is printed first.
    for (int row = map.height - 1; row >= 0; --row) {
        text += fmt::format("{:3} ", row);
        for (int column = 0; column < map.width; ++column)
            text += TileCharacter(map.at(column, row));
        text += fmt::format("  {}\n", marks.substr(IndexOf(map, {0, row}), map.width));
    }
    return text;
}

}  // namespace vorl
