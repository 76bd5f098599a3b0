#pragma once

#include <functional>

namespace vorl {

namespace detail {
void AtGameEnd(std::function<void()> cleanUp);
}  // namespace detail

/// The running game's one `T`, made on first use. This is where "static" state lives, so that a
/// game can be torn down and started again in one process.
template <class T>
T& PerGame() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::AtGameEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every `PerGame` value, the newest first.
void ResetPerGameState();

}  // namespace vorl
