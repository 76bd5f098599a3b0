/*
 * Answers sign-in, score and leaderboard requests locally, according to `working()`, and keeps the
 * best score reported for the leaderboard card to show.
 */
#include "services/local/local_game_services.h"

#include <algorithm>

#include "services/local/cards.h"

namespace vorl {

void LocalGameServices::Authenticate(std::function<void(SignInStatus)> completion) {
    Later([this, completion = std::move(completion)] {
        completion(working() ? SignInStatus::Success : SignInStatus::Failed);
    });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& /*leaderboardId*/,
                                    std::function<void(bool success)> completion) {
    // Falling back to `score` lets a first score below zero stand: -5 gives max(-5, -5) = -5.
    if (working()) bestScore_ = std::max(score, bestScore_.value_or(score));
    // `success` is taken now, so the answer matches whether the score was kept above.
    Later([success = working(), completion = std::move(completion)] { completion(success); });
}

void LocalGameServices::ShowLeaderboard(std::function<void(const std::string& error)> onClosed) {
    Later([this, onClosed = std::move(onClosed)] {
        if (working()) {
            ShowLeaderboardCard(bestScore_, AfterCard([onClosed] { onClosed(""); }));
        } else {
            onClosed("not signed in");
        }
    });
}

}  // namespace vorl
