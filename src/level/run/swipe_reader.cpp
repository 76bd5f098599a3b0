/*
 * Follows one finger through the frame's touches and turns it into a swipe or a double tap. Read
 * ticks both time windows, lets Begin adopt a finger when none is followed, and asks Follow about
 * its moves until a swipe is found. Other fingers are passed over until the followed one ends or
 * is canceled.
 */
#include "level/run/swipe_reader.h"

#include "engine/input/arrow_keys.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace vorl {
namespace {

/// A swipe covers more than the root of this many world units within `kSwipeTime`.
constexpr float kSwipeSqrMagnitude = 0.0015f;
constexpr float kSwipeTime = 0.3f;
/// From the first touch's beginning to the second's.
constexpr float kDblTouchTime = 0.19f;

SDirection DirectionOf(Vec2 move, bool sidewaysOnly) {
    if (sidewaysOnly || std::abs(move.x) > std::abs(move.y)) {
        return move.x > 0 ? SDirection::Right : SDirection::Left;
    }
    return move.y > 0 ? SDirection::Up : SDirection::Down;
}

SDirection DirectionOf(const ArrowKeys& keys) {
    if (keys.down) return SDirection::Down;
    if (keys.up) return SDirection::Up;
    if (keys.right) return SDirection::Right;
    return keys.left ? SDirection::Left : SDirection::None;
}

}  // namespace

Gesture SwipeReader::Read(bool sidewaysOnly) {
    swipeWindow_.Tick();
    doubleTapWindow_.Tick();
    if (Input::touches().empty()) {
        finger_.reset();
        return {.swipe = DirectionOf(ArrowKeys::held())};
    }

    Gesture gesture;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && !finger_) Begin(touch, gesture);
        if (touch.fingerId != finger_) continue;

        if (touch.phase == TouchPhase::Moved && !swiped_) {
            gesture.swipe = Follow(touch, sidewaysOnly);
        }
        // An ended touch keeps the window open for a second tap; a canceled one does not count as
        // a tap.
        if (touch.phase == TouchPhase::Canceled) doubleTapWindow_ = {};
        if (touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended)
            finger_.reset();
        // Stored after Follow has run, because Follow needs the previous position.
        lastPoint_ = touch.position;
    }
    return gesture;
}

void SwipeReader::Begin(const Touch& touch, Gesture& gesture) {
    finger_ = touch.fingerId;
    beginPoint_ = touch.position;
    swiped_ = false;
    swipeWindow_ = {kSwipeTime};
    gesture.doubleTap = doubleTapWindow_.running();
    // A second tap does not renew the window: touches at 0, 0.15 and 0.3 seconds give one double
    // tap, and the third opens a new window.
    if (!gesture.doubleTap) doubleTapWindow_ = {kDblTouchTime};
}

SDirection SwipeReader::Follow(const Touch& touch, bool sidewaysOnly) {
    if (!swipeWindow_.running()) {
        // Too slow so far; the gesture starts again from here.
        beginPoint_ = touch.position;
        swipeWindow_ = {kSwipeTime};
        return SDirection::None;
    }
    const Camera& camera = *Camera::main();
    const Vec2 travel = camera.ScreenToWorld(touch.position) - camera.ScreenToWorld(beginPoint_);
    if (SqrLength(travel) <= kSwipeSqrMagnitude) return SDirection::None;

    swiped_ = true;
    // The touch that made a swipe must not pair with the next one as a double tap.
    doubleTapWindow_ = {};
    // A key means just what it says, where a flick may be aimed loosely.
    const bool key = touch.fingerId == kKeyboardFinger;
    // The travel since the start made this a swipe, but the latest movement alone gives its
    // direction.
    return DirectionOf(touch.position - lastPoint_, sidewaysOnly && !key);
}

}  // namespace vorl
