/*
 * Brings a component's hooks, routines and subscriptions in line with whether it is live: woken,
 * enabled, not retired, and on an active object. Changes of state go through `Refresh`, which acts
 * only on the difference from `live_`. Routines end when the object turns inactive, while delayed
 * calls last until `Retire`.
 */
#include "engine/scene/component.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace vorl {
namespace {

constexpr std::array kRepeatedHooks{Hook::Step, Hook::Frame, Hook::LateFrame};

Routine DelayedCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine RepeatedCall(float firstDelay, float period, std::function<void()> call) {
    // Due times are added up rather than measured from the last call, so lateness does not pile
    // up: with a period of 0.5, a call 0.02 late is followed by a wait of 0.48.
    for (double due = Time::now() + firstDelay;; due += period) {
        co_await Seconds(static_cast<float>(due - Time::now()));
        Guarded(call);
    }
}

RoutineHandle Launch(RoutineRunner& runner, Routine routine, std::vector<RoutineHandle>& owned) {
    const auto task = runner.Add(std::move(routine));
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.running(); });
    // Recorded before it first runs, so that a routine that stops all of its component's routines
    // reaches itself too. That may empty `owned`, hence the handle returned is made from `task`.
    owned.emplace_back(task);
    RoutineRunner::Resume(*task);
    return RoutineHandle(task);
}

void StopAll(std::vector<RoutineHandle>& handles) {
    for (RoutineHandle& handle : handles) handle.Stop();
    handles.clear();
}

}  // namespace

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    // Before there is an object only the flag is kept, for a later `Refresh` to read.
    enabled_ = enabled;
    if (object_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine || retired_ || !object_->activeInHierarchy()) return {};
    return Launch(World::current().routines_, std::move(routine), routines_);
}

void Component::StopAllRoutines() {
    StopAll(routines_);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    if (retired_) return {};
    return Launch(World::current().routines_, DelayedCall(seconds, std::move(call)), delayedCalls_);
}

RoutineHandle Component::CallEvery(float firstDelay, float period, std::function<void()> call) {
    if (retired_) return {};
    return Launch(World::current().routines_, RepeatedCall(firstDelay, period, std::move(call)),
                  delayedCalls_);
}

void Component::DestroyComponent() {
    World::current().doomedComponents_.emplace_back(this);
}

void Component::OnStep() {
    // Reached when a subclass does not override the hook: the first call takes the component off
    // that list.
    Decline(Hook::Step);
}
void Component::OnFrame() {
    Decline(Hook::Frame);
}
void Component::OnLateFrame() {
    Decline(Hook::LateFrame);
}

void Component::Decline(Hook hook) {
    World::current().hooks(hook).Remove(*this);
    slots_.at(static_cast<int>(hook)) = kDeclined;
}

/// Catches up with the object's activity and the own flag. Any hook may change either, and come
/// back here.
void Component::Refresh() {
    if (!woken_ && !retired_ && object_->activeInHierarchy()) {
        // Set before the hook runs, so that coming back here from `OnWake` does not wake it twice.
        // A disabled component is woken too.
        woken_ = true;
        Guarded([this] { OnWake(); });
    }
    if (!object_->activeInHierarchy()) StopAllRoutines();

    const bool live = woken_ && !retired_ && enabled_ && object_->activeInHierarchy();
    if (live == live_) return;
    // Also set ahead of the hooks, so that a nested call compares with the new state.
    live_ = live;

    World& world = World::current();
    if (live) {
        if (!started_) world.hooks(Hook::FirstFrame).Add(*this);
        for (const Hook hook : kRepeatedHooks) world.hooks(hook).Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        world.hooks(Hook::FirstFrame).Remove(*this);
        for (const Hook hook : kRepeatedHooks) world.hooks(hook).Remove(*this);
        liveSubscriptions_.clear();
        Guarded([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (retired_) return;
    // Comes first, so that `Refresh` finds the component no longer live and `OnDisable` precedes
    // `OnDestroy`, and so that neither hook can start new routines or delayed calls.
    retired_ = true;
    Refresh();
    if (woken_) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
    StopAll(delayedCalls_);
    subscriptions_.clear();
    liveSubscriptions_.clear();
}

}  // namespace vorl
