#pragma once

#include "engine/core/event.h"

namespace vorl {

enum class AfterGamePopup { None, SpecialOffer, Promotion, RemoveAds, DoubleCoins };

/// What a run and the screens around it tell each other. None of it is saved.
class RunFields {
public:
    static inline Event<int> OnScoreChanged;
    static inline Event<int> OnStarsChanged;

    int currentScore() const { return currentScore_; }
    void setCurrentScore(int score) {
        currentScore_ = score;
        OnScoreChanged.Raise(score);
    }
    int stageStarsCollected() const { return stageStarsCollected_; }
    void setStageStarsCollected(int stars) {
        stageStarsCollected_ = stars;
        OnStarsChanged.Raise(stars);
    }
    int stageDotsAll() const { return stageDotsAll_; }
    void setStageDotsAll(int dots) { stageDotsAll_ = dots; }
    int stageDotsCollected() const { return stageDotsCollected_; }
    void setStageDotsCollected(int dots) { stageDotsCollected_ = dots; }
    /// The revives used in this run.
    int reviveIndex() const { return reviveIndex_; }
    void setReviveIndex(int index) { reviveIndex_ = index; }
    /// The run's lava has started.
    bool energyUsed() const { return energyUsed_; }
    void setEnergyUsed(bool used) { energyUsed_ = used; }

    /// The stage-won popup fills its dots bar.
    bool animateDotsProgress() const { return animateDotsProgress_; }
    void setAnimateDotsProgress(bool animate) { animateDotsProgress_ = animate; }
    /// The hub screen shows its arcade page rather than the story.
    bool arcadeActive() const { return arcadeActive_; }
    void setArcadeActive(bool active) { arcadeActive_ = active; }
    bool gamePlayed() const { return gamePlayed_; }
    void setGamePlayed(bool played) { gamePlayed_ = played; }
    int gamesPlayedInSession() const { return gamesPlayedInSession_; }
    void setGamesPlayedInSession(int games) { gamesPlayedInSession_ = games; }
    AfterGamePopup afterGamePopup() const { return afterGamePopup_; }
    void setAfterGamePopup(AfterGamePopup popup) { afterGamePopup_ = popup; }
    /// Where the hub's music resumes after a run, in seconds.
    float gameOverMusicTime() const { return gameOverMusicTime_; }
    void setGameOverMusicTime(float seconds) { gameOverMusicTime_ = seconds; }

    /// The shop's tab: 0 masks, 1 power-ups, 2 coins.
    int shopContentIndex() const { return shopContentIndex_; }
    void setShopContentIndex(int index) { shopContentIndex_ = index; }
    bool showShopBadge() const { return showShopBadge_; }
    void setShowShopBadge(bool show) { showShopBadge_ = show; }
    bool hasVideoToShare() const { return hasVideoToShare_; }
    void setHasVideoToShare(bool has) { hasVideoToShare_ = has; }

private:
    int currentScore_ = 0;
    int stageStarsCollected_ = 0;
    int stageDotsAll_ = 0;
    int stageDotsCollected_ = 0;
    int reviveIndex_ = 0;
    bool energyUsed_ = false;
    bool animateDotsProgress_ = false;
    bool arcadeActive_ = false;
    bool gamePlayed_ = false;
    int gamesPlayedInSession_ = 0;
    AfterGamePopup afterGamePopup_ = AfterGamePopup::None;
    float gameOverMusicTime_ = 0;
    int shopContentIndex_ = 0;
    bool showShopBadge_ = true;
    bool hasVideoToShare_ = false;
};

}  // namespace vorl
