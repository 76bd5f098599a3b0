/*
 * Moves a factor between 0 and 1 while the component is enabled, eases it and hands it to the
 * subclass through TweenUpdateRuntime. OnFrame waits out the delay, steps the factor by
 * amountPerDelta, runs the timed callbacks and then wraps, bounces or finishes according to the
 * style. The direction comes from isReversed_ and bounced_ together. Immediate state changes go
 * through JumpTo, which keeps the stored factor and the written property in step. Only a run of
 * style Once reaches Finish, which disables the tween before it calls the finish callbacks.
 */
#include "framework/animation/tweener.h"

#include <algorithm>
#include <numbers>

namespace vorl {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kFullTurn = std::numbers::pi_v<float> * 2;
/// The rate of a tween without duration: it ends in its first frame.
constexpr float kInstantRate = 10000;
constexpr const char* kKeylessCallback = "oldVersionDefaultKey";

float Fraction(float value) {
    return value - std::floor(value);
}

float SteepenEnd(float v) {
    return 1 - (1 - v) * (1 - v);
}

}  // namespace

float Tweener::Ease(float v, Method method, bool steeper) {
    switch (method) {
        case Method::EaseIn: v = 1 - std::sin((1 - v) * kQuarterTurn); return steeper ? v * v : v;
        case Method::EaseOut: v = std::sin(v * kQuarterTurn); return steeper ? SteepenEnd(v) : v;
        case Method::EaseInOut:
            v -= std::sin(v * kFullTurn) / kFullTurn;
            // Each half is squared towards its own end: 2 * v - 1 is the signed distance from the
            // middle, and copysign puts the steepened distance back on its side. An input of 0.25
            // is about 0.091 after the sine and about 0.017 after this.
            return steeper ? std::copysign(SteepenEnd(std::abs(2 * v - 1)), v - 0.5f) / 2 + 0.5f
                           : v;
        default: return v;
    }
}

void Tweener::Play(bool forward) {
    isReversed_ = !forward;
    setEnabled(true);
}

void Tweener::ResetTween(bool isFinished) {
    JumpTo(isReversed_ ? 1 : 0, isFinished);
}

void Tweener::Sample(float value, bool isFinished) {
    const float eased = Ease(Clamp01(value), method, steeperCurves);
    const bool curved = useCurve && !animationCurve.keys.empty();
    TweenUpdateRuntime(curved ? animationCurve.Evaluate(eased) : eased, isFinished);
}

bool Tweener::isBeginStateSet() const {
    return !enabled() && factor_ < TWEEN_FACTOR_EPSILON;
}

bool Tweener::isEndStateSet() const {
    return !enabled() && factor_ > 1 - TWEEN_FACTOR_EPSILON;
}

void Tweener::SetBeginState(float delay, TweenCallback del) {
    PlayTowards(false, delay, std::move(del));
}

void Tweener::SetEndState(float delay, TweenCallback del) {
    PlayTowards(true, delay, std::move(del));
}

void Tweener::setDelay(float seconds) {
    delay_ = seconds;
    startTime_.reset();
}

float Tweener::amountPerDelta() {
    const float seconds = duration * scaleDuration;
    if (std::exchange(bouncedDuration_, seconds) != seconds) bounced_ = false;
    const float rate = seconds > 0 ? 1 / seconds : kInstantRate;
    // Each flag turns the direction, so both together run forward again. A duration of 2 with a
    // scale of 0.5 gives a rate of 1, or -1 when just one flag is set.
    return isReversed_ == bounced_ ? rate : -rate;
}

void Tweener::AddOnFinishedDelegate(TweenCallback del) {
    if (del) onFinished_.push_back(std::move(del));
}

void Tweener::RemoveOnFinishedDelegate(const TweenCallback& del) {
    const auto found = std::ranges::find(onFinished_, del);
    if (found != onFinished_.end()) onFinished_.erase(found);
}

void Tweener::SetOnFinishedDelegate(TweenCallback del) {
    onFinished_.clear();
    AddOnFinishedDelegate(std::move(del));
}

void Tweener::AddTimedCallback(const std::string& key, TimedCallback timedCallback) {
    const bool taken =
        std::ranges::any_of(timedCallbacks_, [&](const auto& entry) { return entry.first == key; });
    if (key.empty() || taken || !timedCallback.callback) return;
    timedCallbacks_.emplace_back(key, std::move(timedCallback));
}

void Tweener::AddTimedCallback(const std::string& key, float time, TweenCallback call) {
    AddTimedCallback(key, {std::move(call), time});
}

void Tweener::RemoveTimedCallback(std::string_view key) {
    std::erase_if(timedCallbacks_, [key](const auto& entry) { return entry.first == key; });
}

void Tweener::SetTimedCallback(float time, TweenCallback call) {
    // Removed first, since AddTimedCallback ignores a key that is taken.
    RemoveTimedCallback(kKeylessCallback);
    AddTimedCallback(kKeylessCallback, time, std::move(call));
}

void Tweener::RunWaitTimer(float waitTime, WaitAction callback) {
    waitAndDoCallback_ = std::move(callback);
    const RoutineHandle started = StartRoutine(WaitAndDo(waitTime));
    std::erase_if(waitTimers_, [](const RoutineHandle& timer) { return !timer.running(); });
    waitTimers_.push_back(started);
}

void Tweener::ResetWaitTimer() {
    waitAndDoCallback_ = nullptr;
    for (RoutineHandle& timer : waitTimers_) timer.Stop();
}

void Tweener::OnWake() {
    if (shouldSetBeginStateAtStart) SetBeginStateImmediately();
    setEnabled(false);
}

void Tweener::OnFrame() {
    const double now = ignoreTimeScale ? Time::unscaledNow() : Time::now();
    // The delay counts from the first frame after setDelay, not from the call itself.
    if (!startTime_) startTime_ = now + delay_;
    if (now < *startTime_) return;

    const float before = factor_;
    factor_ += (ignoreTimeScale ? Time::unscaledDelta() : Time::delta()) * amountPerDelta();
    CallTimedCallbacks(before, factor_);

    if (factor_ < 0 || factor_ > 1) {
        switch (style) {
            case Style::Once: Finish(); return;
            // The overshoot is carried over: 1.2 goes on at 0.2, and -0.2 at 0.8.
            case Style::Loop: factor_ = Fraction(factor_); break;
            case Style::PingPong:
                // Mirrored at the end it passed: 1.2 becomes 0.8, and -0.2 becomes 0.2.
                factor_ = factor_ > 1 ? 1 - Fraction(factor_) : Fraction(-factor_);
                bounced_ = !bounced_;
                break;
        }
    }
    Sample(factor_, false);
}

void Tweener::JumpTo(float factor, bool isFinished) {
    factor_ = factor;
    Sample(factor, isFinished);
}

void Tweener::PlayTowards(bool end, float delay, TweenCallback del) {
    if (object().activeInHierarchy()) {
        setDelay(delay);
        SetOnFinishedDelegate(std::move(del));
        Play(end);
    } else {
        // The delay is ignored here and del is not stored, so finish callbacks registered earlier
        // stay registered.
        end ? SetEndStateImmediately() : SetBeginStateImmediately();
        del(*this);
    }
}

/// The callbacks that are due are picked first, so that one that changes the list hides no other.
void Tweener::CallTimedCallbacks(float from, float to) {
    std::vector<TweenCallback> due;
    for (const auto& [key, timed] : timedCallbacks_) {
        // Open below and closed above, so a time of 0.5 is called once by the steps 0.4 to 0.5 and
        // 0.5 to 0.6. A falling factor calls none.
        if (from < timed.time && timed.time <= to) due.push_back(timed.callback);
    }
    for (const TweenCallback& callback : due) Guarded([&] { callback(*this); });
}

void Tweener::Finish() {
    JumpTo(Clamp01(factor_), true);
    setEnabled(false);
    // A copy, since a callback may change the list. The tween is already disabled, so a callback
    // can start the next run with Play.
    const auto snapshot = onFinished_;
    for (const TweenCallback& callback : snapshot) Guarded([&] { callback(*this); });
    invokeWhenFinished.Call();
}

Routine Tweener::WaitAndDo(float wait) {
    if (wait > 0) co_await Seconds(wait);
    // Read after the wait, so that overlapping timers find the newest callback. The local copy
    // stays alive when the callback itself calls RunWaitTimer or ResetWaitTimer.
    if (const WaitAction callback = waitAndDoCallback_) callback();
}

}  // namespace vorl
