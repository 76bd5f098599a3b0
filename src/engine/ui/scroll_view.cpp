#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace vorl {
namespace {

// Rates are per second, and speeds canvas units per second.
constexpr float kFriction = 3;
constexpr float kSpringRate = 16;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.2f;
/// Beyond an end the content follows the finger by this share.
constexpr float kGiveBeyondEnds = 0.35f;

float ShareIn(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::StopMovement() {
    state_ = State::Resting;
    velocity_ = 0;
}

void ScrollView::ScrollTo(SceneObject& target) {
    StopMovement();
    const Vec2 center = object().worldPose().ToInner(target.rect().worldBounds().center());
    Shift(Along(object().rect().localBounds().center() - center));
    Shift(Overshoot());
}

void ScrollView::OnDrag(Vec2 delta) {
    state_ = State::Dragged;
    const float distance = Along(delta) * (Overshoot() * Along(delta) < 0 ? kGiveBeyondEnds : 1);
    Shift(distance);
    if (const float seconds = Time::unscaledDelta(); seconds > 0) {
        velocity_ = std::lerp(velocity_, distance / seconds, ShareIn(kVelocitySmoothing, seconds));
    }
}

void ScrollView::OnFrame() {
    if (state_ != State::Coasting) return;
    const float seconds = Time::unscaledDelta();
    const float overshoot = Overshoot();
    velocity_ *= 1 - ShareIn(overshoot == 0 ? kFriction : 2 * kSpringRate, seconds);
    Shift(velocity_ * seconds + overshoot * ShareIn(kSpringRate, seconds));
    if (std::abs(velocity_) < kRestSpeed && std::abs(Overshoot()) < kRestDistance) {
        Shift(Overshoot());
        StopMovement();
    }
}

void ScrollView::Shift(float distance) {
    const Vec2 shift = axis == Axis::Horizontal ? Vec2(distance, 0) : Vec2(0, distance);
    content->rect().setAnchoredPosition(content->rect().anchoredPosition() + shift);
}

float ScrollView::Overshoot() const {
    const Rect view = object().rect().localBounds();
    const Rect bounds = content->rect().localBounds();
    const float lowGap = Along(view.min() - bounds.min() - content->localPosition());
    const float highGap = Along(view.max() - bounds.max() - content->localPosition());
    // Content that is shorter than the view rests at the left, or at the top.
    if (highGap > lowGap) return axis == Axis::Horizontal ? lowGap : highGap;
    return std::clamp(0.0f, highGap, lowGap);
}

}  // namespace vorl
