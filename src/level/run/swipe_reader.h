#pragma once

#include <optional>

#include "engine/core/timer.h"
#include "level/direction.h"

namespace vorl {

struct Touch;

/// What the player's fingers asked for in one frame.
struct Gesture {
    SDirection swipe = SDirection::None;
    bool doubleTap = false;
};

/// Turns touches into swipes and double taps. It follows one finger, for one swipe at most.
/// While the screen is untouched, a held key is a swipe in every frame.
class SwipeReader {
public:
    /// Call once a frame. With `sidewaysOnly` every swipe of a finger is left or right.
    Gesture Read(bool sidewaysOnly);

private:
    void Begin(const Touch& touch, Gesture& gesture);
    SDirection Follow(const Touch& touch, bool sidewaysOnly);

    std::optional<int> finger_;
    /// In screen pixels, so that a moving camera adds nothing to a gesture.
    Vec2 beginPoint_{0};
    Vec2 lastPoint_{0};
    bool swiped_ = false;
    Countdown swipeWindow_;
    Countdown doubleTapWindow_;
};

}  // namespace vorl
