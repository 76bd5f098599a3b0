/*
 * Stacks up clean-ups as PerGame values are made and runs them from the newest back.
 */
#include "engine/core/per_game.h"

#include <utility>
#include <vector>

namespace vorl {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void detail::AtGameEnd(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void ResetPerGameState() {
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        // Taken off before it runs, because a clean-up may add another one.
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace vorl
