#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "playtest/playtest.h"

namespace vorl {

/// Plays `future` in a forked copy of the game, which neither draws nor saves, and waits for its
/// result, from 0 to 100. The game itself stays as it is. What the copy throws is thrown here.
int PlayInFork(Playtest& game, const std::function<int()>& future);

/// Memory that this process shares with its forks, and they with theirs.
std::shared_ptr<void> MapSharedMemory(std::size_t size);

template <class T>
requires std::is_trivially_copyable_v<T> std::shared_ptr<T> MakeSharedWithForks() {
    const std::shared_ptr<void> memory = MapSharedMemory(sizeof(T));
    return {memory, new (memory.get()) T{}};
}

}  // namespace vorl
