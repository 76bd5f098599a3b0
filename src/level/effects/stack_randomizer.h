#pragma once

#include <vector>

namespace vorl {

/// Picks at random from a run of numbers, leaving out its most recent picks.
class StackRandomizer {
public:
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    /// `stackSize` is lowered so that one value is always free. Throws when there are no values.
    StackRandomizer(int startValue, int count, int stackSize);

    int GetRandomIndex();

private:
    std::vector<int> objects_;
    /// The recent picks, oldest first.
    std::vector<int> stack_;
    int stackSize_;
};

}  // namespace vorl
