/*
 * Works out what follows from one decision of the hero: a dash, a wait, a turn of the rotors or a
 * ride on a platform. A dash is flown cell by cell, and because a platform may be anywhere on its
 * track when the hero arrives, one dash can split into several results. HeroState carries
 * everything that outlasts a move, such as closed bricks, running timers, the rotor phase and what
 * the hero stands on. Nothing here changes the terrain, so states can be tried in any order.
 */
#include "mapcheck/dash_model.h"

#include <algorithm>

namespace vorl {
namespace {

using enum LevelTileType;

/// No flight without a loop enters a cell more often.
constexpr std::size_t kVisitsPerCell = 4;

/// Time passes, and every timer wall but the one under the hero's feet opens.
Move Wait(const HeroState& from) {
    Move move{.to = from};
    move.to.timers.clear();
    // A timer at 0 still blocks, since Blocks asks only whether there is an entry. The wall
    // therefore holds until the next dash removes it.
    if (from.timerWall >= 0) move.to.timers[from.timerWall] = 0;
    return move;
}

}  // namespace

// One flight under way. It is copied wherever the flight splits, so that the branches do not
// affect each other.
struct DashModel::Flight {
    Move move;
    Cell start;
    Cell direction;
    /// The offsets at which the platforms met so far were taken to be.
    std::map<int, int> platforms;
};

std::vector<Move> DashModel::Dash(const HeroState& from, Cell direction) const {
    std::vector<Move> moves;
    const Cell ahead = from.cell() + direction;
    // The hero leans on this wall. Its timer may be at 0 and would be erased below, which would
    // let the dash pass through.
    if (from.timerWall >= 0 && from.timerWall == IndexOf(terrain_.map(), ahead)) return moves;

    Flight flight{{.swipe = direction, .to = from}, from.cell(), direction, {}};
    // The platform that the hero stands on is the one whose position is known at take-off.
    if (from.platform >= 0) flight.platforms[from.platform] = from.platformOffset;
    HeroState& hero = flight.move.to;
    // In the air the hero is attached to nothing; landing sets these again.
    hero.rotor = hero.platform = hero.timerWall = -1;
    hero.platformOffset = 0;
    // Expired timers go before the others count down, so one that reaches 0 now still blocks
    // during this dash. A timer of 2 blocks the next two dashes, as 1 and as 0, and is gone in the
    // third.
    std::erase_if(hero.timers, [](const auto& timer) { return timer.second <= 0; });
    for (auto& timer : hero.timers) --timer.second;
    Fly(std::move(flight), moves);
    return moves;
}

std::vector<Move> DashModel::Moves(const HeroState& from) const {
    std::vector<Move> moves;
    for (const Cell direction : kDirections) {
        for (Move& move : Dash(from, direction)) moves.push_back(std::move(move));
    }
    // On a map with rotors, letting time pass means that they turn.
    moves.push_back(terrain_.phases() > 1 ? TurnRotors(from) : Wait(from));
    if (from.platform >= 0) {
        moves.push_back(Ride(from, -1));
        moves.push_back(Ride(from, 1));
    }
    // A dash against an adjacent wall or a wait that alters nothing would only add an edge from a
    // state to itself.
    std::erase_if(moves, [&](const Move& move) {
        return move.outcome == Outcome::Rest && move.path.empty() && move.to == from;
    });
    return moves;
}

void DashModel::Fly(Flight flight, std::vector<Move>& moves) const {
    HeroState& hero = flight.move.to;
    const StageInfo& map = terrain_.map(hero.phase);
    const auto end = [&](Outcome outcome) { moves.push_back(Finish(flight, outcome)); };

    bool teleported = false;
    // Each round that goes on adds a cell to the path, so the loop must end. On a map of 130 tiles
    // it gives up once the path is longer than 520 cells.
    while (flight.move.path.size() <= kVisitsPerCell * map.tiles.size()) {
        const Cell next = hero.cell() + flight.direction;
        // Only the row right above the map is the top; the other three sides are outside.
        if (!Contains(map, next))
            return end(next.y == map.height ? Outcome::Top : Outcome::Outside);
        const LevelTileType tile = TileAt(map, next);
        if (Blocks(hero, next)) {
            // Right after a portal the hero stands in the twin's cell and has no free cell to rest
            // in front of.
            if (teleported) return end(Outcome::Buried);
            hero.rotor = terrain_.RotorAt(next, hero.phase);
            if (tile == TimerWall) hero.timerWall = IndexOf(map, next);
            return end(tile == Spikes ? Outcome::Death : Outcome::Rest);
        }
        // False means that the results have already been recorded, by a landing or by the
        // branches.
        if (!CrossTrack(flight, next, moves)) return;

        Enter(flight, next);
        if (tile == Exit) return end(Outcome::Exit);
        if (tile == BonusDoor) return end(Outcome::Door);
        if (IsTileTramplin(tile)) {
            // Turns the flight by a quarter: a horizontal one goes on vertically and a vertical
            // one horizontally, with the tile giving the sense.
            flight.direction = TileDirection(tile) * (flight.direction.y == 0 ? kUp : kRight);
        }
        const auto twin = IsTilePortal(tile) ? terrain_.Twin(next, hero.phase) : std::nullopt;
        teleported = twin.has_value();
        // The path holds the portal that was entered, not its twin. The direction stays the same.
        if (twin) hero.setCell(*twin);
    }
    end(Outcome::Loop);
}

// The cell must lie inside the map, as it is used as an index without a test.
bool DashModel::Blocks(const HeroState& state, Cell cell) const {
    const StageInfo& map = terrain_.map(state.phase);
    const int index = IndexOf(map, cell);
    return IsSolid(map.tiles[index]) || state.closedBricks.contains(index) ||
           state.timers.contains(index);
}

// Decides what a platform does to a flight that is about to enter its track. True lets the flight
// go on; false means that it ended here or was replaced by branches.
bool DashModel::CrossTrack(Flight& flight, Cell next, std::vector<Move>& moves) const {
    const int number = terrain_.PlatformOver(next);
    if (number < 0) return true;
    const Platform& platform = terrain_.platforms()[number];
    const auto board = [&](int offset, Cell cell, Outcome outcome) {
        Move move = Finish(flight, outcome);
        move.to.setCell(cell);
        move.to.platform = number;
        move.to.platformOffset = offset;
        moves.push_back(std::move(move));
    };
    const Cell here = flight.move.to.cell();

    // Within one flight a platform keeps the offset first assumed for it, so crossing its track
    // again cannot contradict the first time. This is also what ends the recursion from the
    // branches below.
    if (const auto known = flight.platforms.find(number); known != flight.platforms.end()) {
        if (!platform.Covers(next, known->second)) return true;
        board(known->second, here, Outcome::Rest);
        return false;
    }
    // The position is still open, so each offset is tried at which the platform is right beside
    // the next cell, along its axis, and covers neither that cell nor the hero. There it can catch
    // the hero crossing its track.
    for (int offset = platform.ends[0]; offset <= platform.ends[1]; ++offset) {
        if (platform.Covers(next, offset) || platform.Covers(here, offset)) continue;
        const bool beside = platform.Covers(next - platform.axis, offset) ||
                            platform.Covers(next + platform.axis, offset);
        if (beside) board(offset, next, Outcome::Caught);
    }
    // Otherwise the platform is taken to wait at one end or the other. Each branch meets the same
    // cell again with the offset known, and either lands or flies past. An end where the platform
    // would cover the hero is impossible.
    for (const int offset : platform.ends) {
        if (platform.Covers(here, offset)) continue;
        Flight branch = flight;
        branch.platforms[number] = offset;
        Fly(std::move(branch), moves);
    }
    return false;
}

void DashModel::Enter(Flight& flight, Cell cell) const {
    HeroState& hero = flight.move.to;
    const StageInfo& map = terrain_.map(hero.phase);
    // Bricks close and timers start when the hero leaves a cell, not on entering it, so the tile
    // looked at is the old one.
    const LevelTileType left = TileAt(map, hero.cell());
    if (left == CloseBrick) hero.closedBricks.insert(IndexOf(map, hero.cell()));
    if (left == TimerWall) hero.timers[IndexOf(map, hero.cell())] = kDashesPerTimer;
    hero.setCell(cell);
    flight.move.path.push_back(cell);
}

Move DashModel::Finish(const Flight& flight, Outcome outcome) const {
    Move move = flight.move;
    move.outcome = outcome;
    // The start is not in the path, but it counts as swept.
    const auto swept = [&](Cell cell) { return cell == flight.start || Holds(move.path, cell); };
    for (const std::vector<Cell>& lane : terrain_.batLanes()) {
        // Sweeping all cells of a bat lane in one flight is deadly, whatever the flight would have
        // ended in. An endless flight keeps its outcome.
        if (outcome != Outcome::Loop && std::ranges::all_of(lane, swept))
            move.outcome = Outcome::Death;
    }
    return move;
}

Move DashModel::TurnRotors(const HeroState& from) const {
    Move move = Wait(from);
    // Wraps around: with 4 phases, phase 3 is followed by 0.
    move.to.phase = (from.phase + 1) % terrain_.phases();
    // A hero on a rotor is carried along. Any other stays in place, but an arm may turn into that
    // cell, so the checks below apply to both.
    if (from.rotor >= 0) {
        move.to.setCell(terrain_.rotors()[from.rotor].Turn(from.cell()));
        move.path.push_back(move.to.cell());
    }
    const StageInfo& map = terrain_.map(move.to.phase);
    const LevelTileType tile = TileAt(map, move.to.cell());
    if (!Contains(map, move.to.cell())) {
        // Leaves no cell off the map in the path.
        move.path.clear();
        move.outcome = Outcome::Outside;
    } else if (IsSolid(tile)) {
        move.outcome = tile == Spikes ? Outcome::Death : Outcome::Buried;
    }
    return move;
}

Move DashModel::Ride(const HeroState& from, int step) const {
    const Platform& platform = terrain_.platforms()[from.platform];
    Move move = Wait(from);
    // The loop below stops only on equality, so this offset must lie in the direction of the step
    // or be the present one.
    const int last = terrain_.Slide(platform, from.platformOffset, step, from.cell());
    for (HeroState& hero = move.to; hero.platformOffset != last; hero.platformOffset += step) {
        hero.setCell(hero.cell() + platform.axis * step);
        move.path.push_back(hero.cell());
        // An exit passed on the way counts even when the ride goes on beyond it.
        if (TileAt(terrain_.map(), hero.cell()) == Exit) move.outcome = Outcome::Exit;
    }
    return move;
}

}  // namespace vorl
