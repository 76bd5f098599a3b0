/*
 * Tries out a future of the game in a child process, so the parent's state needs no undoing. The
 * result comes back as the exit status, and an error's text through memory that both processes
 * share.
 */
#include "solver/game_fork.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

#include "engine/core/per_game.h"
#include "engine/storage/preferences.h"

namespace vorl {
namespace {

/// A fork's exit status is this plus its result, so that a sanitizer's status is no result.
constexpr int kFirstResult = 128;
// Lower statuses count as crashes. Results from 0 to 100 become 128 to 228, which fits the eight
// bits of a status.
constexpr int kThrew = 127;

struct LastError {
    using Text = std::array<char, 1024>;
    std::shared_ptr<Text> text = MakeSharedWithForks<Text>();
};

}  // namespace

int PlayInFork(Playtest& game, const std::function<int()>& future) {
    // Fetched before the fork, as memory mapped by the child alone would not reach the parent.
    LastError::Text& error = *PerGame<LastError>().text;
    const pid_t child = fork();
    if (child < 0) throw PlaytestError("cannot fork the game");
    if (child == 0) {
        // The child must not play on if its parent dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Preferences::Disown();
        game.engine().drawing = false;
        try {
            // _exit skips destructors and exit handlers, so the child does not clean up what
            // belongs to the parent.
            _exit(kFirstResult + future());
        } catch (const std::exception& thrown) {
            std::snprintf(error.data(), error.size(), "%s", thrown.what());
            _exit(kThrew);
        }
    }

    int status = 0;
    const bool exited = waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (!exited || WEXITSTATUS(status) < kThrew) throw PlaytestError("a fork of the game crashed");
    if (WEXITSTATUS(status) == kThrew) throw PlaytestError(error.data());
    return WEXITSTATUS(status) - kFirstResult;
}

std::shared_ptr<void> MapSharedMemory(std::size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw PlaytestError("cannot map shared memory");
    return {memory, [size](void* mapped) { munmap(mapped, size); }};
}

}  // namespace vorl
