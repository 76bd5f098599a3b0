#pragma once

#include "data/maps/tile_size.h"
#include "engine/scene/routine.h"
#include "level/run/run_part.h"

namespace vorl {

/// The lava's height: it rises from the first dash on, and sinks for a shield, a bonus zone or a
/// revive.
class Lava : public RunPart {
public:
    /// How far below the hero it starts, and sinks to, in rows of tiles and in world units.
    static constexpr float kSafeRows = 10.5f;
    static constexpr float kSafeGap = kSafeRows * kTileSize;
    /// Rising lava is dragged along rather than left further behind.
    static constexpr float kLongestRows = 17;
    static constexpr float kLongestGap = kLongestRows * kTileSize;

    using RunPart::RunPart;

    /// World units a second. With a top speed of 0 the run has no lava.
    void Start(float speedInit, float speedMax);

    bool lavaActive() const { return active_; }
    bool lavaInvert() const { return sinking_; }
    float lavaSpeed() const { return speed_; }
    /// In the run's space.
    float lavaOffesetY() const { return height_; }

    void ActivateLava(bool activate);
    void InvertLava() { sinking_ = true; }
    /// Stops rising and sinks out of a bonus zone's way.
    void Retreat();
    void UpdateLava();

    /// Sinks to a safe gap below `heroHeight`, but never below where it started.
    Routine LowerBelow(float heroHeight);

private:
    void Rise(float heroHeight);
    /// True once the lava is at or below `target`.
    bool SinkToward(float target);
    void Show();

    float height_ = -kSafeGap;
    float speed_ = 0;
    float speedMax_ = 0;
    bool active_ = false;
    bool sinking_ = false;
};

}  // namespace vorl
