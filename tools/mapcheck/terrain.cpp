/*
 * Works out what moves in a map and which cells it endangers. The constructor does it all, and its
 * order counts: rotors are found first, then the map is copied once per quarter turn, then
 * platforms and bat lanes are traced on the map as drawn, and threats are gathered last from every
 * copy. The results are tables with one entry per tile, in the order of the map's tiles, and the
 * queries read them. `Twin` and `Slide` are worked out on each call and change nothing.
 */
#include "mapcheck/terrain.h"

#include <algorithm>

#include "data/maps/level_tile_type.h"

namespace vorl {
namespace {

using enum LevelTileType;
using enum TileThreat;

constexpr int kQuarterTurns = 4;
constexpr std::array kPointingTiles{TramplinDR, TramplinDL,  TramplinUR, TramplinUL,
                                    CannonLeft, CannonRight, CannonUp,   CannonDown};

/// `seed` and all that is joined to it edge to edge.
template <class Predicate>
std::vector<Cell> Flood(const StageInfo& map, Cell seed, Predicate joins) {
    std::vector<Cell> cells{seed};
    // The list is both the result and the queue, and grows while it is walked, so this goes by
    // index; an iterator would not survive `push_back`. The seed stays first, which `FindRotors`
    // relies on.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (const Cell direction : kDirections) {
            const Cell next = cells[i] + direction;
            if (Contains(map, next) && joins(next) && !Holds(cells, next)) cells.push_back(next);
        }
    }
    return cells;
}

template <TileThreat Kind>
bool Threatens(LevelTileType tile) {
    const TileKind* kind = KindOf(tile);
    return kind && kind->threat == Kind;
}

bool ThreatensAny(LevelTileType tile) {
    const TileKind* kind = KindOf(tile);
    return kind && kind->threat != TileThreat::Nothing;
}

LevelTileType Turned(LevelTileType tile, const Rotor& rotor) {
    // Finds the tile that points where this one does after the turn. A tile with no such
    // counterpart keeps its look.
    const auto turned =
        std::ranges::find(kPointingTiles, rotor.TurnDirection(TileDirection(tile)), TileDirection);
    return turned == kPointingTiles.end() ? tile : *turned;
}

}  // namespace

Cell Platform::Corner(int offset) const {
    Cell corner = bricks.front();
    // Takes the lowest x and y separately, so the corner need not be a brick: {3, 5} and {4, 4}
    // give {3, 4}. There must be at least one brick.
    for (const Cell brick : bricks) corner = glm::min(corner, brick);
    return corner + axis * offset;
}

std::vector<Cell> Platform::Track() const {
    std::vector<Cell> cells;
    for (int offset = ends[0]; offset <= ends[1]; ++offset) {
        for (const Cell brick : bricks) {
            // Bricks pass over each other's cells. Two at columns 3 and 4 with offsets 0 to 2
            // cover columns 3 to 6, four cells and not six.
            if (!Holds(cells, brick + axis * offset)) cells.push_back(brick + axis * offset);
        }
    }
    return cells;
}

Terrain::Terrain(const StageInfo& map)
    : looks_{map},
      owners_{std::vector<int>(map.tiles.size(), -1)},
      tracks_(map.tiles.size(), -1),
      threatened_(map.tiles.size()) {
    FindRotors();
    while (!rotors_.empty() && phases() < kQuarterTurns) AddTurnedLook();
    FindPlatforms();
    for (const Cell bat : FindCells(map, Threatens<FlightLane>)) {
        const Cell direction = TileDirection(TileAt(map, bat));
        // The lane runs through the bat in both directions. `OpenLine` leaves out the cell it
        // starts from, so it has to start one cell before the farthest open one. For a bat in
        // column 5 that flies right, with columns 2 to 9 open, it starts from column 1 and yields
        // 2 to 9.
        const std::vector<Cell> behind = OpenLine(map, bat, -direction);
        batLanes_.push_back(
            OpenLine(map, (behind.empty() ? bat : behind.back()) - direction, direction));
        Threaten(batLanes_.back());
    }
    for (const StageInfo& look : looks_) FindThreats(look);
}

std::optional<Cell> Terrain::Twin(Cell portal, int phase) const {
    const StageInfo& look = map(phase);
    const std::vector<Cell> portals =
        FindCells(look, PortalNumber, PortalNumber(TileAt(look, portal)));
    if (portals.size() % 2 != 0) return std::nullopt;
    // Sections that are stacked into one map may each have a pair of that number.
    return portals[(std::ranges::find(portals, portal) - portals.begin()) ^ 1];
}

int Terrain::Slide(const Platform& platform, int offset, int step,
                   std::optional<Cell> rider) const {
    // The edge of the map blocks too, so a platform stops even where no wall does.
    const auto blocked = [&](Cell cell) {
        const LevelTileType tile = TileAt(map(), cell);
        return !Contains(map(), cell) || IsSolid(tile) || tile == TimerWall || tile == Ice;
    };
    // Tries the next offset and returns the last one that fits. With bricks in columns 3 and 4, a
    // wall in column 8 and step 1, offset 3 fits and offset 4 does not, so the result is 3. The
    // rider is a copy and moves along with each try.
    for (;; offset += step) {
        const Cell shift = platform.axis * (offset + step);
        if (rider && blocked(*rider += platform.axis * step)) return offset;
        if (std::ranges::any_of(platform.bricks, [&](Cell b) { return blocked(b + shift); }))
            return offset;
    }
}

void Terrain::FindRotors() {
    for (const Cell pivot : FindCells(map(), IsTileRotor)) {
        // Takes only parts without an owner. Where two rotors touch, the shared parts go to the
        // one found first, so the owners must be written before the next pivot is looked at.
        std::vector<Cell> group = Flood(map(), pivot, [&](Cell cell) {
            return IsTileRotorPart(TileAt(map(), cell)) && RotorAt(cell, 0) < 0;
        });
        for (const Cell cell : group)
            owners_[0][IndexOf(map(), cell)] = static_cast<int>(rotors_.size());
        // The pivot was the seed and so comes first; members are kept without it.
        group.erase(group.begin());
        rotors_.push_back({pivot, TileAt(map(), pivot) == RotationCW, std::move(group)});
    }
}

void Terrain::AddTurnedLook() {
    const int last = phases() - 1;
    StageInfo look = map(last);
    std::vector<int> owners(look.tiles.size(), -1);
    for (std::size_t i = 0; i < owners.size(); ++i) {
        // Lifts the rotors off the last look before they are set down again. A cell that a rotor
        // held in the drawing becomes empty; one that it merely swept over gets its drawn tile
        // back.
        if (owners_[last][i] >= 0) look.tiles[i] = owners_[0][i] >= 0 ? None : map().tiles[i];
    }
    for (const Cell cell : FindCells(look, [](LevelTileType) { return true; })) {
        const int owner = RotorAt(cell, last);
        if (owner < 0) continue;
        const Cell turned = rotors_[owner].Turn(cell);
        if (!Contains(look, turned)) continue;
        // Reads from the last look and writes to the new one, so no part is turned twice.
        // Clockwise around {5, 5}, the tile at {5, 6} goes to {6, 5}.
        look.tiles[IndexOf(look, turned)] = Turned(TileAt(map(last), cell), rotors_[owner]);
        owners[IndexOf(look, turned)] = owner;
    }
    // Both lists are indexed by phase and must grow together.
    looks_.push_back(std::move(look));
    owners_.push_back(std::move(owners));
}

void Terrain::FindPlatforms() {
    for (const Cell seed : FindCells(map(), IsTilePlatform)) {
        if (std::ranges::any_of(platforms_, [&](const Platform& p) { return p.Covers(seed, 0); }))
            continue;
        const LevelTileType tile = TileAt(map(), seed);
        Platform platform{
            Flood(map(), seed, [&](Cell cell) { return TileAt(map(), cell) == tile; }),
            glm::abs(TileDirection(tile))};
        // Both slides start from the drawing, so `ends[0]` is at most 0 and `ends[1]` at least 0.
        // `Track` reads them and must come after.
        platform.ends = {Slide(platform, 0, -1), Slide(platform, 0, 1)};
        for (const Cell cell : platform.Track())
            tracks_[IndexOf(map(), cell)] = static_cast<int>(platforms_.size());
        platforms_.push_back(std::move(platform));
    }
}

void Terrain::FindThreats(const StageInfo& look) {
    for (const Cell cell : FindCells(look, ThreatensAny)) {
        const LevelTileType tile = TileAt(look, cell);
        switch (KindOf(tile)->threat) {
            case Nothing:
            // A bat's lane is that of the map as drawn, which the constructor has found.
            case FlightLane: break;
            case LineOfFire: Threaten(OpenLine(look, cell, TileDirection(tile))); break;
            case Sides:
                for (const Cell d : kDirections) Threaten({cell + d});
                break;
            case SidesAndCorners:
                // The second cell is the corner clockwise from the first, so the four directions
                // mark all eight neighbours.
                for (const Cell d : kDirections) Threaten({cell + d, cell + d + Cell{d.y, -d.x}});
                break;
            case Tunnel: ThreatenTunnel(look, cell); break;
        }
    }
}

/// Only from the last entrance of its number, to the last exit, as the builder joins them.
void Terrain::ThreatenTunnel(const StageInfo& look, Cell entrance) {
    const int number = SnakeEnterNumber(TileAt(look, entrance));
    const std::vector<Cell> exit = FindCells(look, SnakeExitNumber, number);
    if (FindCells(look, SnakeEnterNumber, number).back() == entrance && !exit.empty())
        Threaten(CellsBetween(entrance, exit.back()));
}

void Terrain::Threaten(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        // Neighbours of a hazard at the edge may lie outside the map and are dropped. Flags are
        // only ever set, so the threats of all looks add up.
        if (Contains(map(), cell)) threatened_[IndexOf(map(), cell)] = true;
    }
}

}  // namespace vorl
