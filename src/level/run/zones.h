#pragma once

#include <array>

#include "engine/core/math.h"
#include "level/run/run_part.h"

namespace vorl {

/// The zone that an arcade climb is in, and the passage from one to the next.
class Zones : public RunPart {
public:
    using RunPart::RunPart;

    /// From touching a zone exit or a bonus door until the next landing. The run's timers wait.
    bool zoneChanged = false;

    int currentZone() const { return currentZone_; }
    /// The wall style of the sections queued from now on.
    int wallActiveIndex() const { return wallActiveIndex_; }

    void SetZoneIndex(int zoneIndex);
    void ChangeZone();
    /// Calls the waves off for the flight to a new zone or a bonus zone.
    void BeginPassage();
    /// At a landing: ends a zone change, and closes the shaft below the hero.
    void Arrive();
    /// A row of walls across the middle of the shaft.
    void LayBricks(int count, float y) const;

    /// Blows a column of wind up (+1) or down (-1) the screen, until `Arrive` or `CalmWind`.
    void RaiseWind(Vec2 position, int directionY, int widthInTiles) const;
    void CalmWind() const;
    void MoveWind() const;

private:
    int currentZone_ = 0;
    int wallActiveIndex_ = 0;
    /// The styles of later zones. The last entry is the current one, and is not drawn.
    std::array<int, 4> wallIndexes_{1, 2, 3, 4};
};

}  // namespace vorl
