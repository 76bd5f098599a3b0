#pragma once

#include "engine/core/math.h"
#include "level/run/run_part.h"

namespace vorl {

/// Moves the camera after the hero: freely in a stage, along the shaft's centre line in arcade.
class FollowCamera : public RunPart {
public:
    using RunPart::RunPart;

    /// Jumps to the hero's start, from wherever the last run left the camera.
    void Start();
    void Step();

    Vec2 position() const;
    /// The x of the middle of the arcade's shaft.
    float centreLine() const { return centreLine_; }
    /// Nudges the view against the dash, and lets the follow start softly again.
    void ShakeGameWithDirection(Vec2 direction);
    /// Slides sideways, faster and faster, to a new centre line.
    void SlideTo(float x);

private:
    float NextShaftX(float x);
    float NextShaftY(float y);
    void MoveTo(Vec2 position) const;

    /// From 0 at a landing to 1, where the camera is locked to the hero.
    float grip_ = 0;
    float lookAhead_ = 0;
    float centreLine_ = 0;
    float slideSpeed_ = 0;
    bool sliding_ = false;
};

}  // namespace vorl
