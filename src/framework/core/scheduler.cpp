/*
 * Keeps a list of timed tasks and advances them by the frame's time. Scheduling appends to the
 * list or restarts a task that is already there; unscheduling only notes the task in a second
 * list, which `OnFrame` works off before it updates anything. Nothing is therefore erased from the
 * list while tasks run, even when their methods call back into the scheduler.
 */
#include "framework/core/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace vorl {

void SchedulerTask::Update(float dt) {
    if (!target || !method || paused) return;
    elapsed += dt;
    if (elapsed < interval) return;

    // Keeps the remainder instead of starting from zero: at an interval of 1, an elapsed 1.25
    // leaves 0.25, and 3.5 leaves 2.5, enough for a call on each of the next two frames.
    elapsed -= interval;
    Guarded(method);
    if (!autoremove) return;
    if (Scheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleTask(*this);
}

float SchedulerTask::GetRemainingTime() const {
    return std::max(std::min(interval - elapsed, interval), 0.0f);
}

void Scheduler::ScheduleMethod(const Tracked& target, const Delegate<>& method, float interval) {
    // These pointers share the tasks with the list, so changes made here reach the scheduled ones.
    // A task on its way out is not found, and a new one is added beside it.
    const Tasks scheduled = Find(target, &method);
    for (const auto& task : scheduled) {
        CustomDebug::LogFormat("Scheduler: update interval for mathod {} from: {} to: {}",
                               fmt::ptr(task.get()), task->interval, interval);
        task->interval = interval;
        task->elapsed = 0;
    }
    if (scheduled.empty()) {
        tasks_.push_back(std::make_shared<SchedulerTask>(target, method, interval));
    }
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(const Tracked& target,
                                                              Delegate<> method, float delay) {
    // There is no search for an equal task, so repeated calls each add their own.
    return tasks_.emplace_back(
        std::make_shared<SchedulerTask>(target, std::move(method), delay, true));
}

void Scheduler::UnscheduleMethod(const Tracked& target, const Delegate<>& method) {
    for (const auto& task : Find(target, &method)) removeList_.push_back(task);
}

void Scheduler::UnscheduleAllMethodForTarget(const Tracked& target) {
    for (const auto& task : Find(target)) removeList_.push_back(task);
}

void Scheduler::UnscheduleTask(const SchedulerTask& task) {
    const auto found = std::ranges::find_if(tasks_, [&](auto& own) { return own.get() == &task; });
    if (found != tasks_.end()) removeList_.push_back(*found);
}

void Scheduler::PauseMethod(const Tracked& target, const Delegate<>& method) {
    for (const auto& task : Find(target, &method)) task->paused = true;
}

void Scheduler::UnpauseMethod(const Tracked& target, const Delegate<>& method) {
    for (const auto& task : Find(target, &method)) task->paused = false;
}

void Scheduler::PauseAllMethodForTarget(const Tracked& target) {
    for (const auto& task : Find(target)) task->paused = true;
}

void Scheduler::UnpauseAllMethodForTarget(const Tracked& target) {
    for (const auto& task : Find(target)) task->paused = false;
}

void Scheduler::OnFrame() {
    // Must run before the removal list is cleared, since `IsLeaving` reads it.
    std::erase_if(tasks_, [this](const auto& task) { return !task->target || IsLeaving(task); });
    removeList_.clear();

    // By index, since a task may add others.
    const std::size_t count = tasks_.size();
    // Each step indexes the list afresh, because an addition may move its storage; the count taken
    // beforehand leaves new tasks for the next frame.
    for (std::size_t i = 0; i < count; ++i) tasks_[i]->Update(Time::delta());
}

Scheduler::Tasks Scheduler::Find(const Tracked& target, const Delegate<>* method) const {
    Tasks found;
    std::ranges::copy_if(tasks_, std::back_inserter(found), [&](const auto& task) {
        return task->target == &target && (!method || task->method == *method) && !IsLeaving(task);
    });
    return found;
}

bool Scheduler::IsLeaving(const std::shared_ptr<SchedulerTask>& task) const {
    return std::ranges::find(removeList_, task) != removeList_.end();
}

}  // namespace vorl
