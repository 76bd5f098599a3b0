#pragma once

#include <compare>
#include <map>
#include <set>
#include <vector>

#include "mapcheck/terrain.h"

namespace vorl {

/// The hero at rest, and all of the map that it has changed. Cells are given by index.
struct HeroState {
    Cell cell() const { return {column, row}; }
    void setCell(Cell cell) {
        column = cell.x;
        row = cell.y;
    }

    bool operator==(const HeroState&) const = default;
    std::strong_ordering operator<=>(const HeroState&) const = default;

    int column = 0;
    int row = 0;
    /// Quarter turns that the rotors have made.
    int phase = 0;
    /// What the hero rests on, or -1.
    int rotor = -1;
    int platform = -1;
    int timerWall = -1;
    int platformOffset = 0;
    std::set<int> closedBricks;
    /// The solid timer walls, each with the number of dashes that it lasts.
    std::map<int, int> timers;
};

enum class Outcome {
    Rest,
    /// A platform ran into the flying hero, which no player can count on.
    Caught,
    Exit,
    Door,
    /// Left the map, through its top or elsewhere.
    Top,
    Outside,
    Death,
    /// Flies for ever.
    Loop,
    /// Inside a wall: put there by a portal or a rotor.
    Buried,
};

/// A swipe or a wait, and what comes of it.
struct Move {
    bool isDash() const { return swipe != Cell{0, 0}; }

    /// Zero for a wait: for a rotor's turn, a platform's ride or a timer wall to open.
    Cell swipe{0, 0};
    Outcome outcome = Outcome::Rest;
    HeroState to;
    /// The cells entered, in order.
    std::vector<Cell> path;
};

/// The hero's movement, cell by cell and without a clock. It takes a patient player for granted:
/// whatever strikes at times can be passed, and a platform is at whichever end the player waits
/// for. Only spikes, and a dash along the whole lane of a bat, kill.
class DashModel {
public:
    /// What a person manages in the two seconds that a timer wall stays solid.
    static constexpr int kDashesPerTimer = 4;

    explicit DashModel(const StageInfo& map) : terrain_(map) {}

    const Terrain& terrain() const { return terrain_; }

    /// More than one move when the dash crosses a platform's track. The hero may start just
    /// outside the map.
    std::vector<Move> Dash(const HeroState& from, Cell direction) const;
    /// Every dash and wait that changes something.
    std::vector<Move> Moves(const HeroState& from) const;

private:
    struct Flight;

    void Fly(Flight flight, std::vector<Move>& moves) const;
    bool Blocks(const HeroState& state, Cell cell) const;
    /// False when the platform surely stops the flight.
    bool CrossTrack(Flight& flight, Cell next, std::vector<Move>& moves) const;
    void Enter(Flight& flight, Cell cell) const;
    Move Finish(const Flight& flight, Outcome outcome) const;

    Move TurnRotors(const HeroState& from) const;
    Move Ride(const HeroState& from, int step) const;

    Terrain terrain_;
};

}  // namespace vorl
