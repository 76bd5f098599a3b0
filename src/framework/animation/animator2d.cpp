/*
 * Runs animations as routines that write a value once a frame until no time is left. A starter
 * captures the target and the way to it in a writer, and `Begin` wraps that writer, starts the
 * routine and files its handle under a new id. `Run` turns the time left into the share of the way
 * left through the easing functions, which therefore work backwards, from 1 to 0.
 */
#include "framework/animation/animator2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace vorl {
namespace {

int Refuse(const std::string& operation) {
    Console::Report(operation + " is usable for UI objects only");
    return -1;
}

}  // namespace

int Animator2d::MoveTo(Vec2 target, float seconds, Easing easing, Routine finish) {
    // Measured back from the target, so that a `left` of 0 gives just the target. From 10 to 30, a
    // `left` of 0.25 writes 30 - 20 * 0.25 = 25.
    const auto write = [this, target, delta = target - position()](float left) {
        if (ScreenRect* rect = object().findRect()) {
            rect->setAnchoredPosition(target - delta * left);
        } else {
            object().setLocalPosition(target - delta * left);
        }
    };
    return Begin(Property::Position, write, seconds, easing, std::move(finish));
}

int Animator2d::MoveBy(Vec2 delta, float seconds, Easing easing, Routine finish) {
    // Counts from where the object is now; during a running move that is a point on its way, not
    // its target.
    return MoveTo(position() + delta, seconds, easing, std::move(finish));
}

int Animator2d::MoveToX(float x, float seconds, Easing easing) {
    return MoveTo({x, position().y}, seconds, easing);
}

int Animator2d::ScaleTo(float target, float seconds, Easing easing, Routine finish) {
    return ScaleTo(Vec2(target), seconds, easing, std::move(finish));
}

int Animator2d::ScaleTo(Vec2 target, float seconds, Easing easing, Routine finish) {
    const auto write = [this, target, delta = target - object().localScale()](float left) {
        object().setLocalScale(target - delta * left);
    };
    return Begin(Property::Scale, write, seconds, easing, std::move(finish));
}

int Animator2d::ScaleBy(Vec2 delta, float seconds, Easing easing, Routine finish) {
    return ScaleTo(object().localScale() + delta, seconds, easing, std::move(finish));
}

int Animator2d::ResizeTo(Size target, float seconds, Easing easing, Routine finish) {
    ScreenRect* rect = object().findRect();
    if (!rect) return Refuse("ResizeTo");
    const auto write = [rect, target, delta = target - rect->size()](float left) {
        rect->setSizeDelta(target - delta * left);
    };
    return Begin(Property::Size, write, seconds, easing, std::move(finish));
}

int Animator2d::ResizeBy(Size delta, float seconds, Easing easing, Routine finish) {
    const ScreenRect* rect = object().findRect();
    if (!rect) return Refuse("ResizeBy");
    return ResizeTo(delta + rect->size(), seconds, easing, std::move(finish));
}

int Animator2d::FadeTo(float alpha, float seconds, Easing easing, Routine finish) {
    const Handle<Image> image = object().Find<Image>();
    if (!image) return Refuse("FadeTo");
    // The image may be removed while the fade runs; the fade then writes nothing.
    const auto write = [image, alpha, from = image->color](float left) {
        if (image) image->color = from.WithAlpha(alpha - (alpha - from.a) * left);
    };
    return Begin(Property::Alpha, write, seconds, easing, std::move(finish));
}

void Animator2d::StopAnimation(int animId) {
    // Ids start at 1, so the -1 of a refused start finds no entry here.
    if (auto entry = animations_.extract(animId)) entry.mapped().Stop();
}

void Animator2d::StopAllAnimations() {
    // A finish routine that has started is not in `animations_`, so stopping the entries of the
    // map would not reach it.
    StopAllRoutines();
    animations_.clear();
}

Vec2 Animator2d::position() const {
    const ScreenRect* rect = object().findRect();
    return rect ? rect->anchoredPosition() : object().localPosition();
}

int Animator2d::Begin(Property property, Writer write, float seconds, Easing easing,
                      Routine finish) {
    const int id = ++animationId_;
    // Must come before `StartRoutine`, which already makes the first write. With the entry of
    // another animation begun in this frame still in place, that write would be dropped.
    latest_[property] = {id, Time::frame()};
    // An older animation may still have its turn in this frame. If the frame is so long that both
    // end in it, the older must not have the last word.
    const auto writeUnlessOvertaken = [this, property, id, write = std::move(write)](float left) {
        const Latest& latest = latest_[property];
        // Mutes older animations only in the frame in which the latest one began; in later frames
        // their writes go through again.
        if (latest.id == id || latest.frame != Time::frame()) write(left);
    };
    const RoutineHandle handle =
        StartRoutine(Run(writeUnlessOvertaken, seconds, easing, std::move(finish)));
    // An animation that runs out does not remove its own entry, so finished ones are swept out
    // here.
    std::erase_if(animations_, [](const auto& entry) { return !entry.second.running(); });
    animations_.emplace(id, handle);
    return id;
}

Routine Animator2d::Run(Writer write, float seconds, Easing easing, Routine finish) {
    // The loop below would not run for 0 seconds, and the target would not be written.
    if (seconds == 0) {
        write(0);
        co_await NextFrame();
    }
    for (float rest = seconds; rest > 0;) {
        // Time is taken off before the write, so the first write is already one frame along. With
        // 0.1 seconds and frames of 0.04, `rest` goes 0.06, 0.02, 0 and a linear `left` goes 0.6,
        // 0.2, 0. The clamp makes the last write land on the target.
        rest = std::max(rest - Time::delta(), 0.0f);
        write(ProgressFactorWithTime(rest / seconds, easing));
        co_await NextFrame();
    }
    StartRoutine(std::move(finish));
}

float Animator2d::ProgressFactorWithTime(float remaining, Easing easing) {
    switch (easing.ease) {
        case Ease::EaseIn: return FactorEaseIn(remaining, easing.rate, easing.graph);
        case Ease::EaseOut: return FactorEaseOut(remaining, easing.rate, easing.graph);
        case Ease::EaseInOut: return FactorEaseInOut(remaining, easing.rate, easing.graph);
        default: return remaining;
    }
}

float Animator2d::FactorEaseIn(float remaining, float rate, Graph graph) {
    switch (graph) {
        // At rate 2 and half the time, 1 - 0.5^2 = 0.75 of the way is left, so the start is slow.
        // The two graphs below divide by `rate`, which must not be 0 there.
        case Graph::Pow: return 1 - std::pow(1 - remaining, rate);
        case Graph::Sqrt: return std::pow(remaining, 1 / rate);
        case Graph::Circle: return std::pow(1 - std::pow(1 - remaining, rate), 1 / rate);
        default: return remaining;
    }
}

float Animator2d::FactorEaseOut(float remaining, float rate, Graph graph) {
    // Ease-in mirrored in time and way: where that has 0.75 left at half time, this has 0.25.
    return 1 - FactorEaseIn(1 - remaining, rate, graph);
}

float Animator2d::FactorEaseInOut(float remaining, float rate, Graph graph) {
    // More than half the time left is the first half of the animation, hence ease-in there. At
    // rate 2 of `Pow`, 0.75 gives (1 + 0.75) / 2 = 0.875 and 0.25 gives 0.25 / 2 = 0.125; both
    // branches meet at 0.5.
    return remaining < 0.5f ? FactorEaseOut(2 * remaining, rate, graph) / 2
                            : (1 + FactorEaseIn(2 * remaining - 1, rate, graph)) / 2;
}

Vec3 Animator2d::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

}  // namespace vorl
