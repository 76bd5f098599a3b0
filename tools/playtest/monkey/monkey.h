#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "playtest/playtest.h"

namespace vorl {

/// Plays at random. It throws a `PlaytestError` when a balance is negative, when the game stays
/// deaf to input though it is left alone, and when no input leads away from a screen or a popup.
class Monkey {
public:
    explicit Monkey(Playtest& game) : game_(game) {}

    void Play(int inputs);

    /// How many inputs each place got: see `CurrentPlace`.
    const std::map<std::string, int>& visits() const { return visits_; }

private:
    void MaybeSolveNewStage();
    void NotePlace();

    Playtest& game_;
    Handle<Component> knownRun_;
    std::map<std::string, int> visits_;
    std::string place_;
    int inputsInPlace_ = 0;
};

}  // namespace vorl
