/*
 * Draws random values from a fixed run and remembers the last few draws, which the next draw must
 * avoid.
 */
#include "level/effects/stack_randomizer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"

namespace vorl {

// With count 3 and stackSize 5 the memory is 2, so one candidate is left; with count 1 it is 0.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize)
    : stackSize_(std::min(stackSize, count - 1)) {
    if (count < 1) throw std::invalid_argument("a stack randomizer needs something to pick from");
    for (int i = 0; i < count; ++i) objects_.push_back(startValue + i);
}

int StackRandomizer::GetRandomIndex() {
    std::vector<int> candidates = objects_;
    for (const int recent : stack_) std::erase(candidates, recent);
    const int pick = candidates[Random::Range(0, static_cast<int>(candidates.size()))];

    stack_.push_back(pick);
    if (std::ssize(stack_) > stackSize_) stack_.erase(stack_.begin());
    return pick;
}

}  // namespace vorl
