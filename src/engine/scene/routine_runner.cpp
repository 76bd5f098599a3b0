/*
 * Runs coroutines as tasks, each a chain of routines awaiting one another. The Strand shared by a
 * chain names its innermost coroutine and its latest wait, so Resume can enter the deepest one
 * directly. Awaiting a routine moves that pointer inward, and finishing moves it back to the
 * caller. Stopping or finishing only marks the task as over; Sweep frees it, and so must run
 * outside the walks.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/time.h"

namespace vorl {
namespace {

/// A wait that is this close to its end is over: frame lengths do not add up exactly.
constexpr double kSlack = 1e-6;

}  // namespace

struct detail::Task {
    Routine routine;
    Strand strand;
    std::int64_t lastFrame = 0;
    double dueAt = 0;
    bool over = false;
};

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    Coroutine finished) noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller: control goes back to Resume, which then finds it done.
    if (!promise.caller) return std::noop_coroutine();
    promise.strand->innermost = promise.caller;
    return promise.caller;
}

std::coroutine_handle<> Routine::promise_type::Call::await_suspend(Coroutine caller) const {
    promise_type& promise = callee.promise();
    promise.caller = caller;
    promise.strand = caller.promise().strand;
    promise.strand->innermost = callee;
    return callee;
}

void Routine::promise_type::Call::await_resume() const {
    // Throws a failed callee's error inside its caller, which may catch it; otherwise it climbs to
    // the outermost routine, where Resume hands it to Guarded.
    if (callee && callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    strand->wait = wait;
    return {};
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && !task->over;
}

void RoutineHandle::Stop() {
    if (const auto task = task_.lock()) task->over = true;
    task_.reset();
}

std::shared_ptr<detail::Task> RoutineRunner::Add(Routine routine) {
    auto task = std::make_shared<detail::Task>();
    // The routine must not be empty. The task lives on the heap, so this pointer still holds when
    // tasks_ grows.
    routine.coroutine_.promise().strand = &task->strand;
    task->strand.innermost = routine.coroutine_;
    task->routine = std::move(routine);
    return tasks_.emplace_back(std::move(task));
}

void RoutineRunner::Resume(detail::Task& task) {
    task.strand.innermost.resume();
    task.lastFrame = Time::frame();
    task.dueAt = Time::now() + task.strand.wait.seconds;

    const Routine::Coroutine outermost = task.routine.coroutine_;
    if (!outermost.done()) return;
    task.over = true;
    if (const auto& error = outermost.promise().error)
        Guarded([&] { std::rethrow_exception(error); });
}

// Both walks go by index, because a routine may start others.

void RoutineRunner::ResumeDue() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        detail::Task& task = *tasks_[i];
        const Wait& wait = task.strand.wait;
        // The frame test holds back a wait of 0 seconds, already due by dueAt, until the next
        // frame.
        if (task.over || wait.endOfFrame || task.lastFrame == Time::frame()) continue;
        if (Time::now() + kSlack >= task.dueAt) Resume(task);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        detail::Task& task = *tasks_[i];
        if (!task.over && task.strand.wait.endOfFrame) Resume(task);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->over; });
}

}  // namespace vorl
