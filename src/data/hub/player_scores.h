#pragma once

#include <cstdint>
#include <vector>

#include "data/saved.h"

namespace vorl {

/// The lasting scores, and the player level that the all-time score earns.
class PlayerScores {
public:
    int gamesPlayed() const { return Saved::kGamesPlayed.Get(); }
    void setGamesPlayed(int games) { Saved::kGamesPlayed.Set(games); }
    /// Of the arcade alone.
    int bestScore() const { return Saved::kBestScore.Get(); }
    void setBestScore(int score) { Saved::kBestScore.Set(score); }
    /// The highest arcade zone reached, from 1.
    int maxZone() const { return Saved::kMaxZone.Get(); }
    void setMaxZone(int zone) { Saved::kMaxZone.Set(zone); }
    /// The sum over all runs.
    std::int64_t allScore() const { return Saved::kAllScore.Get(); }
    /// Reports a new level to analytics.
    void setAllScore(std::int64_t score);

    // The scores before the last run, which the hub screen counts up from. Not saved.
    int prevBestScore() const { return prevBestScore_; }
    void setPrevBestScore(int score) { prevBestScore_ = score; }
    std::int64_t prevAllScore() const { return prevAllScore_; }
    void setPrevAllScore(std::int64_t score) { prevAllScore_ = score; }

    /// Entry i is the all-time score at which level i + 1 begins. Read once a launch.
    const std::vector<std::int64_t>& levelTargets() const;
    /// From 1.
    int CalculateLevelWithAllScore(std::int64_t aScore) const;
    int playerLevel() const { return CalculateLevelWithAllScore(allScore()); }
    int playerPrevLevel() const { return CalculateLevelWithAllScore(prevAllScore_); }
    int playerMaxLevel() const { return static_cast<int>(levelTargets().size()); }
    /// How much of the level the score has covered, from 0 to 1.
    float NextLevelProgressOnLevel(int level, std::int64_t aScore) const;

private:
    int prevBestScore_ = 0;
    std::int64_t prevAllScore_ = 0;
    mutable std::vector<std::int64_t> levelTargets_;
};

}  // namespace vorl
