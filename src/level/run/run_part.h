#pragma once

namespace vorl {

class GameController;

/// The base of `GameController`'s collaborators, each of which looks after one topic of the run.
class RunPart {
public:
    explicit RunPart(GameController& run) : run_(run) {}
    RunPart(const RunPart&) = delete;
    RunPart& operator=(const RunPart&) = delete;

protected:
    ~RunPart() = default;

    /// The run that made this part. It is held here, not asked for: a part is made before its run
    /// becomes the current one, and stays with its own run when another starts.
    GameController& gc() const { return run_; }

private:
    GameController& run_;
};

/// How long a timer of the run is armed for: `base` plus a random share of `spread` seconds.
float DrawCooldown(float base, float spread);

}  // namespace vorl
