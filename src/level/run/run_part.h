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

    GameController& run() const { return run_; }

private:
    GameController& run_;
};

/// How long a timer of the run is armed for: `base` plus a random share of `spread` seconds.
float DrawCooldown(float base, float spread);

}  // namespace vorl
