#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace vorl {

/// Resumes routines when their waits are over. Those due together resume in the order they started.
class RoutineRunner {
public:
    /// Lists the routine without running it, so that its owner can record the handle first.
    std::shared_ptr<detail::Task> Add(Routine routine);
    static void Resume(detail::Task& task);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that have finished or were stopped.
    void Sweep();

private:
    std::vector<std::shared_ptr<detail::Task>> tasks_;
};

}  // namespace vorl
