/*
 * Moves the content along one axis by drag, coasting or settling. Dragging shifts it directly and
 * keeps a smoothed velocity; letting go starts either a coast, which OnFrame slows and springs
 * back, or a settle towards a stop chosen once. Overshoot is the shared measure of the ends: it
 * gives the correction still needed, zero when within them.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
/// A finger that lets go faster than this has flicked the content on.
constexpr float kFlickSpeed = 100;

// The share of a remaining distance to cover in this time. Being exponential, it adds up the same
// however the time is split into frames: rate 16 over 1/60 s gives about 0.23.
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
    Shift(ShiftTo(target));
}

void ScrollView::OnDrag(Vec2 delta) {
    state_ = State::Dragged;
    // Overshoot points back inside, so a product below zero means the finger pulls further out:
    // with an overshoot of -20, a drag of 10 moves 3.5, while one of -10 moves in full.
    const float distance = Along(delta) * (Overshoot() * Along(delta) < 0 ? kGiveBeyondEnds : 1);
    Shift(distance);
    if (const float seconds = Time::unscaledDelta(); seconds > 0) {
        velocity_ = std::lerp(velocity_, distance / seconds, ShareIn(kVelocitySmoothing, seconds));
    }
}

void ScrollView::OnDragEnd() {
    if (!restsOnChildren) {
        state_ = State::Coasting;
        return;
    }
    state_ = State::Settling;
    // Reads the velocity left by the drag, so that must not be cleared first.
    settleShift_ = ChooseStop();
}

void ScrollView::OnFrame() {
    const float seconds = Time::unscaledDelta();
    if (state_ == State::Settling) {
        // Taking the whole remainder at the end makes it exactly zero, which the test below relies
        // on.
        const float step = std::abs(settleShift_) < kRestDistance
                               ? settleShift_
                               : settleShift_ * ShareIn(kSpringRate, seconds);
        Shift(step);
        settleShift_ -= step;
        if (settleShift_ == 0) StopMovement();
        return;
    }
    if (state_ != State::Coasting) return;
    const float overshoot = Overshoot();
    velocity_ *= 1 - ShareIn(overshoot == 0 ? kFriction : 2 * kSpringRate, seconds);
    Shift(velocity_ * seconds + overshoot * ShareIn(kSpringRate, seconds));
    // Both must hold: slow content may still be far outside, and content within its ends may still
    // be fast.
    if (std::abs(velocity_) < kRestSpeed && std::abs(Overshoot()) < kRestDistance) {
        Shift(Overshoot());
        StopMovement();
    }
}

void ScrollView::Shift(float distance) {
    const Vec2 shift = axis == Axis::Horizontal ? Vec2(distance, 0) : Vec2(0, distance);
    content->rect().setAnchoredPosition(content->rect().anchoredPosition() + shift);
}

float ScrollView::Overshoot(float shift) const {
    const Rect view = object().rect().localBounds();
    const Rect bounds = content->rect().localBounds();
    // Each gap is the shift that would line up one pair of edges. For a view of 0 to 100 and
    // content of 0 to 300 moved by 20, they are -20 and -220, so the clamp gives -20.
    const float lowGap = Along(view.min() - bounds.min() - content->localPosition()) - shift;
    const float highGap = Along(view.max() - bounds.max() - content->localPosition()) - shift;
    // Content that is shorter than the view rests at the left, or at the top.
    if (highGap > lowGap) return axis == Axis::Horizontal ? lowGap : highGap;
    // The return above ensures highGap <= lowGap, as std::clamp requires.
    return std::clamp(0.0f, highGap, lowGap);
}

float ScrollView::ShiftTo(SceneObject& target) const {
    const Vec2 center = object().worldPose().ToInner(target.rect().worldBounds().center());
    const float shift = Along(object().rect().localBounds().center() - center);
    // A target centred at 20 in that view, with the content unmoved, wants 30, but the end takes
    // 30 back and nothing moves.
    return shift + Overshoot(shift);
}

float ScrollView::ChooseStop() const {
    const auto nearest = [this](bool onlyAhead) {
        std::optional<float> best;
        for (SceneObject* child : content->children()) {
            if (!child->activeSelf()) continue;
            const float shift = ShiftTo(*child);
            // A flick goes on to the first child ahead, not back to one that it has left behind.
            if (onlyAhead && (shift * velocity_ <= 0 || std::abs(shift) < kRestDistance)) continue;
            if (!best || std::abs(shift) < std::abs(*best)) best = shift;
        }
        return best;
    };
    if (std::abs(velocity_) > kFlickSpeed) {
        if (const std::optional<float> ahead = nearest(true)) return *ahead;
    }
    // With nothing ahead, a flick also takes the nearest child on either side; without active
    // children the content only returns within its ends.
    return nearest(false).value_or(Overshoot());
}

}  // namespace vorl
