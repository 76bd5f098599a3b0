#include "engine/input/gestures.h"

#include "engine/device/device.h"
#include "engine/input/input.h"

namespace vorl {
namespace {

/// As a share of the screen's height: much further than the camera travels in a frame.
constexpr float kSwipeLength = 0.2f;

Vec2 ScreenCenter() {
    return Device::current().screenSize / 2.0f;
}

Vec2 SwipeEnd(Vec2 direction) {
    return ScreenCenter() + direction * kSwipeLength * Device::current().screenSize.y;
}

}  // namespace

void QueueFlick(Vec2 direction) {
    Input::current().Flick(ScreenCenter(), SwipeEnd(direction));
}

void QueueSwipe(Vec2 direction) {
    const Vec2 end = SwipeEnd(direction);
    Input& input = Input::current();
    input.Press(kKeyboardFinger, ScreenCenter());
    input.Move(kKeyboardFinger, end);
    input.Release(kKeyboardFinger, end);
}

void QueueDoubleTap() {
    for (int tap = 0; tap < 2; ++tap) {
        Input::current().Press(kKeyboardFinger, ScreenCenter());
        Input::current().Release(kKeyboardFinger, ScreenCenter());
    }
}

}  // namespace vorl
