#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/saved.h"

namespace vorl {

/// Which story stages are open, their stars and their all-dots prizes. Stages count from 0; one
/// that is not open has no stars and cannot be changed.
class StoryProgress {
public:
    // The values of `prizeIndex`.
    static constexpr int kCoinsPrize = 1;
    static constexpr int kShieldPrize = 2;

    std::string storyStages() const;
    void setStoryStages(std::string_view text) { Saved::kStoryStages.Set(text); }

    /// Equals `stagesCount` once the last stage is won.
    int lastUnlockedStage() const;
    std::vector<int> stagesStars() const;
    int StageStars(int stageIndex) const;
    /// Keeps the best stars. Winning the newest stage opens the next.
    void StageCompleted(int stageIndex, int stars);

    /// The stage's all-dots prize has been taken.
    bool StageSpinGained(int stageIndex) const;
    void SetStageSpinGained(int stageIndex);
    /// The kind of the active stage's all-dots prize.
    int prizeIndex() const { return activeStage_ % 3 == 2 ? kShieldPrize : kCoinsPrize; }

    /// Once the map is loaded: a save of more stages than it holds keeps those of the map and the
    /// one after its last, and says so, since every lookup reads the whole story. Without a map
    /// the save is left as it is.
    void KeepStoryToMap();

    /// The stage of the next or current run; negative for the arcade. Not saved.
    int activeStage() const { return activeStage_; }
    /// Never past the last stage.
    void setActiveStage(int stageIndex);
    /// 0 nothing, 1 the map shows a newly opened stage, 2 the last stage was won. Not saved.
    int animateNextStage() const { return animateNextStage_; }
    void setAnimateNextStage(int value) { animateNextStage_ = value; }

protected:
    /// Marks the first stages as won in full, unless the player is already past them.
    void OpenStages(int count);

private:
    int activeStage_ = 0;
    int animateNextStage_ = 0;
};

}  // namespace vorl
