#pragma once

#include <memory>
#include <vector>

#include "framework/core/delegate.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// A method that is called at an interval for as long as its target lives.
struct SchedulerTask {
    SchedulerTask(const Tracked& owner, Delegate<> call, float seconds, bool once = false)
        : target(owner), method(std::move(call)), interval(seconds), autoremove(once) {}

    Handle<const Tracked> target;
    Delegate<> method;
    float interval;
    float elapsed = 0;
    bool autoremove;
    bool paused = false;

    /// Calls at most once; after a long frame the following ones catch up.
    void Update(float dt);
    float GetRemainingTime() const;
};

/// Runs tasks on the scaled clock. Additions and removals take effect at its next frame.
class Scheduler : public SingletonBehaviour<Scheduler> {
public:
    /// A method that is already scheduled for the target starts over with the new interval.
    void ScheduleMethod(const Tracked& target, const Delegate<>& method, float interval = 0);
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(const Tracked& target, Delegate<> method,
                                                       float delay);

    void UnscheduleMethod(const Tracked& target, const Delegate<>& method);
    void UnscheduleAllMethodForTarget(const Tracked& target);
    void UnscheduleTask(const SchedulerTask& task);

    void PauseMethod(const Tracked& target, const Delegate<>& method);
    void UnpauseMethod(const Tracked& target, const Delegate<>& method);
    void PauseAllMethodForTarget(const Tracked& target);
    void UnpauseAllMethodForTarget(const Tracked& target);

private:
    using Tasks = std::vector<std::shared_ptr<SchedulerTask>>;

    void OnFrame() override;

    /// The target's tasks that are not on their way out; with a method, only those that call it.
    Tasks Find(const Tracked& target, const Delegate<>* method = nullptr) const;
    bool IsLeaving(const std::shared_ptr<SchedulerTask>& task) const;

    /// Those added since the last frame stand at the end.
    Tasks tasks_;
    Tasks removeList_;
};

}  // namespace vorl
