/*
 * Turns the all-time score into a player level by means of remote targets, and reports a rise in
 * level when a new score is saved. The targets are parsed once and then kept, and both level and
 * progress are worked out from them on demand.
 */
#include "data/hub/player_scores.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/hub/lists.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {

void PlayerScores::setAllScore(std::int64_t score) {
    // Must be read before the save, since `playerLevel` works from the saved score.
    const int oldLevel = playerLevel();
    Saved::kAllScore.Set(score);
    if (playerLevel() > oldLevel) {
        // A jump over several levels sends one event with the final level, such as "0007".
        AnalyticsManager::Instance()->LogEventAtOnce(AnalyticsKeys::reached_level,
                                                     {fmt::format("{:04}", playerLevel())});
    }
}

const std::vector<std::int64_t>& PlayerScores::levelTargets() const {
    if (levelTargets_.empty()) {
        for (const std::string& entry : RemoteEntries(RSettings::LevelsTargets)) {
            levelTargets_.push_back(StringExt::ToLong(entry));
        }
    }
    return levelTargets_;
}

int PlayerScores::CalculateLevelWithAllScore(std::int64_t aScore) const {
    // The targets rise, so the level is how many of them the score has reached.
    const auto reached = std::ranges::upper_bound(levelTargets(), aScore) - levelTargets().begin();
    // With targets 0, 100 and 300, a score of 99 is level 1 and 100 is level 2. A score below the
    // first target still counts as level 1.
    return std::max(1, static_cast<int>(reached));
}

float PlayerScores::NextLevelProgressOnLevel(int level, std::int64_t aScore) const {
    // The top level has no next target to read, so it counts as full. Levels below 1 throw.
    if (level >= playerMaxLevel()) return 1;
    const std::int64_t from = levelTargets().at(level - 1);
    const std::int64_t to = levelTargets().at(level);
    if (aScore >= to) return 1;
    // With the same targets, a score of 150 on level 2 gives 50 / 200 = 0.25.
    return aScore <= from ? 0 : static_cast<float>(aScore - from) / static_cast<float>(to - from);
}

}  // namespace vorl
