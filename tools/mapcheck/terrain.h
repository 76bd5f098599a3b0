#pragma once

#include <optional>
#include <vector>

#include "mapcheck/grid.h"

namespace vorl {

struct Rotor {
    /// Where a cell that rides on the rotor is after one more turn.
    Cell Turn(Cell cell) const { return pivot + TurnDirection(cell - pivot); }
    Cell TurnDirection(Cell d) const { return clockwise ? Cell{d.y, -d.x} : Cell{-d.y, d.x}; }

    Cell pivot;
    bool clockwise = true;
    /// As drawn, without the pivot.
    std::vector<Cell> members;
};

struct Platform {
    bool Covers(Cell cell, int offset) const { return Holds(bricks, cell - axis * offset); }
    /// The lower left corner of the box around its bricks.
    Cell Corner(int offset) const;
    /// Every cell that it passes over.
    std::vector<Cell> Track() const;

    /// As drawn, which is offset 0.
    std::vector<Cell> bricks;
    /// Right or up.
    Cell axis;
    /// The offsets at which it turns round.
    std::array<int, 2> ends{};
};

/// A map with its moving parts worked out.
class Terrain {
public:
    explicit Terrain(const StageInfo& map);

    /// Rotors turn together, so the map has four looks when there are any, else one.
    int phases() const { return static_cast<int>(looks_.size()); }
    const StageInfo& map(int phase = 0) const { return looks_[phase]; }

    const std::vector<Rotor>& rotors() const { return rotors_; }
    const std::vector<Platform>& platforms() const { return platforms_; }
    /// For each bat, the cells that it flies over.
    const std::vector<std::vector<Cell>>& batLanes() const { return batLanes_; }

    /// The rotor that this cell is part of, or -1.
    int RotorAt(Cell cell, int phase) const { return owners_[phase][IndexOf(map(), cell)]; }
    /// The platform whose track holds this cell, or -1.
    int PlatformOver(Cell cell) const { return tracks_[IndexOf(map(), cell)]; }
    std::optional<Cell> Twin(Cell portal, int phase) const;

    /// The offset at which a platform next stops; a rider stops it as a brick would.
    int Slide(const Platform& platform, int offset, int step, std::optional<Cell> rider = {}) const;

    /// A bat, bullet, fish, pop-up spike or snake strikes this cell at times.
    bool Threatened(Cell cell) const { return threatened_[IndexOf(map(), cell)]; }

private:
    void FindRotors();
    void AddTurnedLook();
    void FindPlatforms();
    void FindThreats(const StageInfo& look);
    void ThreatenTunnel(const StageInfo& look, Cell entrance);
    void Threaten(const std::vector<Cell>& cells);

    std::vector<StageInfo> looks_;
    std::vector<std::vector<int>> owners_;
    std::vector<Rotor> rotors_;
    std::vector<Platform> platforms_;
    std::vector<int> tracks_;
    std::vector<std::vector<Cell>> batLanes_;
    std::vector<bool> threatened_;
};

}  // namespace vorl
