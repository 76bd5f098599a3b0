/*
 * Holds the checks that do not depend on one kind of map. CheckTiles looks at how tiles are
 * placed: rotors, portals, hollow walls, platforms, light balls and snakes. CheckMoves and
 * CheckPickups judge the result of a search instead, the first by the nodes and edges of a
 * DashGraph, the second by the cells that flights pass. All of them append to the caller's list
 * and leave what is already in it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "mapcheck/rules.h"

namespace vorl {
namespace {

using enum LevelTileType;

/// A longer arm is a rotor that has taken hold of the maze around it.
constexpr float kMaxRotorReach = 6;
/// How near to an arm's centre line another tile's centre may lie, in tiles.
constexpr float kSweepMargin = 0.9f;
// Enough to keep neighbouring samples less than a quarter of a tile apart.
constexpr int kSamplesPerTile = 4;

float Distance(Cell a, Cell b) {
    return glm::length(glm::vec2(a - b));
}

void CheckHollowWalls(const StageInfo& map, Breaches& breaches) {
    for (const Cell cell : FindCells(map, WallEmpty)) {
        const auto open = [&](Cell d) {
            // A neighbour beyond the map's edge does not count as open, so hollow walls may line
            // the border.
            return Contains(map, cell + d) && !IsSolid(TileAt(map, cell + d));
        };
        if (std::ranges::any_of(kDirections, open))
            breaches.push_back({cell, "a wall without a brick is exposed"});
    }
}

void CheckPortals(const Terrain& terrain, int phase, Breaches& breaches) {
    const StageInfo& map = terrain.map(phase);
    for (const Cell portal : FindCells(map, IsTilePortal)) {
        const std::optional<Cell> twin = terrain.Twin(portal, phase);
        // The twin settles that there are at least two portals; the count then rules out a third
        // with the same number. Each portal of a bad group is reported.
        if (!twin || FindCells(map, PortalNumber, PortalNumber(TileAt(map, portal))).size() > 2) {
            breaches.push_back({portal, "a portal needs exactly one twin"});
            continue;
        }
        for (const Cell d : kDirections) {
            // A hero flying in direction d enters from portal - d and leaves towards twin + d. If
            // the first is open and the second solid, the dash would end as Buried, so the far
            // side must be free for every side that can be entered from.
            if (!IsSolid(TileAt(map, portal - d)) && IsSolid(TileAt(map, *twin + d))) {
                breaches.push_back({*twin + d, "this tile beyond a portal must be free"});
            }
        }
    }
}

void CheckPlatforms(const Terrain& terrain, Breaches& breaches) {
    for (int i = 0; i < std::ssize(terrain.platforms()); ++i) {
        const Platform& platform = terrain.platforms()[i];
        // Equal ends leave a single offset, so there is nothing to ride.
        if (platform.ends[0] == platform.ends[1])
            breaches.push_back({platform.bricks.front(), "this platform cannot move"});
        for (const Cell cell : platform.Track()) {
            // PlatformOver names one platform per cell, and the dash model relies on that. Another
            // number here means that two tracks share the cell.
            if (terrain.PlatformOver(cell) != i)
                breaches.push_back({cell, "platform tracks overlap"});
            const auto changes = [&](Cell c) {
                return TileAt(terrain.map(), c) == Ice || TileAt(terrain.map(), c) == CloseBrick;
            };
            // Ice is also looked for one step along the axis, so ice just past either end counts
            // although it is not on the track. A close brick counts only on the track itself.
            if (changes(cell) || TileAt(terrain.map(), cell + platform.axis) == Ice ||
                TileAt(terrain.map(), cell - platform.axis) == Ice) {
                breaches.push_back({cell, "ice or a close brick changes this platform's track"});
            }
        }
    }
}

void CheckRotor(const Terrain& terrain, int number, Breaches& breaches) {
    const Rotor& rotor = terrain.rotors()[number];
    float reach = 0;
    // The reach is the distance from the pivot to the centre of the farthest member.
    for (const Cell member : rotor.members) reach = std::max(reach, Distance(member, rotor.pivot));
    if (reach > kMaxRotorReach) {
        breaches.push_back({rotor.pivot, "this rotor is joined to the walls around it"});
        // With such a reach the sweep test would report much of the surrounding maze, so the one
        // breach above stands for all.
        return;
    }
    for (const Cell cell : FindCells(terrain.map(), IsSolid)) {
        // The whole disc is tested, not just the angles where the arms rest. With a reach of 3 the
        // limit is 3.9: a solid tile 3 across and 2 up is 3.6 away and a breach, one 4 across is
        // not.
        if (terrain.RotorAt(cell, 0) != number &&
            Distance(cell, rotor.pivot) < reach + kSweepMargin) {
            breaches.push_back({cell, "this tile is in a rotor's sweep"});
        }
    }
}

// Walks along the line in small steps and rounds each point to a cell. Both end cells are tested
// too, so neither may be solid.
bool ClearLine(const StageInfo& map, Cell from, Cell to) {
    // The added 1 keeps the count above zero even when both cells are the same. Cells 3 apart give
    // 4 * 4 = 16 steps.
    const int samples = kSamplesPerTile * static_cast<int>(Distance(from, to) + 1);
    for (int i = 0; i <= samples; ++i) {
        const glm::vec2 point =
            glm::mix(glm::vec2(from), glm::vec2(to), static_cast<float>(i) / samples);
        if (IsSolid(TileAt(map, Cell(glm::round(point))))) return false;
    }
    return true;
}

/// Whether each part is there exactly once; a breach when some are there but that does not hold.
bool IsWhole(const std::vector<std::vector<Cell>>& parts, std::string_view what,
             Breaches& breaches) {
    if (std::ranges::all_of(parts, [](const auto& cells) { return cells.size() == 1; }))
        return true;
    for (const std::vector<Cell>& cells : parts) {
        // A missing part has no cell to point at, so the breach goes to the parts that are there,
        // including those that come just once. A number that is not used at all has no cells and
        // yields false without a breach.
        if (!cells.empty()) breaches.push_back({cells.back(), std::string(what)});
    }
    return false;
}

void CheckLightBalls(const StageInfo& map, Breaches& breaches) {
    for (int number = 1; number <= kLightBallNumbers; ++number) {
        const auto ball = FindCells(map, LightBallNumber, number);
        const auto trigger = FindCells(map, LightBallTriggerNumber, number);
        // IsWhole comes first because ball[0] and trigger[0] exist only when it holds.
        if (IsWhole({ball, trigger}, "a light ball and its trigger come once each", breaches) &&
            !ClearLine(map, ball[0], trigger[0])) {
            breaches.push_back({ball[0], "this light ball has no clear line to its trigger"});
        }
    }
}

void CheckSnakes(const StageInfo& map, Breaches& breaches) {
    for (int number = 1; number <= kSnakeNumbers; ++number) {
        const auto enter = FindCells(map, SnakeEnterNumber, number);
        const auto exit = FindCells(map, SnakeExitNumber, number);
        const auto trigger = FindCells(map, SnakeTriggerNumber, number);
        if (IsWhole({enter, exit, trigger}, "a snake's three tiles come once each", breaches) &&
            CellsBetween(enter[0], exit[0]).empty()) {
            breaches.push_back({enter[0], "a snake's exit must lie apart from it, in line"});
        }
    }
}

}  // namespace

void CheckTiles(const Terrain& terrain, Breaches& breaches) {
    // The list may already hold breaches from earlier checks, so only growth counts as a rotor
    // failure.
    const std::size_t before = breaches.size();
    for (int i = 0; i < std::ssize(terrain.rotors()); ++i) CheckRotor(terrain, i, breaches);
    // The later phases are the map with its rotors turned. When a rotor is malformed those maps
    // mean little, and portals are checked in phase 0 alone.
    const int soundPhases = breaches.size() == before ? terrain.phases() : 1;
    for (int phase = 0; phase < soundPhases; ++phase) CheckPortals(terrain, phase, breaches);
    CheckHollowWalls(terrain.map(), breaches);
    CheckPlatforms(terrain, breaches);
    CheckLightBalls(terrain.map(), breaches);
    CheckSnakes(terrain.map(), breaches);
}

// Node numbers index both the graph's nodes and the finishing list. Nodes that differ only in
// phase, timers or closed bricks share a cell, so the same breach can appear more than once.
void CheckMoves(const DashGraph& graph, const StageInfo& map, Breaches& breaches) {
    const std::vector<bool> finishing = graph.CanFinish();
    for (std::size_t i = 0; i < finishing.size(); ++i) {
        const Cell from = graph.nodes()[i].state.cell();
        if (TileAt(map, from) == CloseBrick)
            breaches.push_back({from, "the hero can land on this close brick"});
        for (const DashGraph::Edge& edge : graph.nodes()[i].edges) {
            const Cell end = edge.move.to.cell();
            if (edge.move.outcome == Outcome::Loop)
                breaches.push_back({from, "a dash from here never ends"});
            if (edge.move.outcome == Outcome::Buried)
                breaches.push_back({end, "the hero can end up inside a wall here"});
            // Only the way into a trap is named, not every place inside it.
            if (edge.to >= 0 && finishing[i] && !finishing[edge.to]) {
                breaches.push_back(
                    {end,
                     fmt::format("a trap: no way on for a hero that comes from row {}, column {}",
                                 from.y, from.x)});
            }
        }
    }
}

void CheckPickups(const std::vector<bool>& lanes, const StageInfo& map, Breaches& breaches) {
    for (const Cell cell : FindCells(map, IsPickup)) {
        // The lanes must come from a map of the same size, since they are looked up by cell index.
        if (!lanes[IndexOf(map, cell)]) breaches.push_back({cell, "this pickup is unreachable"});
    }
}

}  // namespace vorl
