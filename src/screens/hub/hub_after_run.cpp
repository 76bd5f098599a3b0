// What the hub does once it has slid in: the count-up, and the chain of whatever is due after a
// run.

#include <array>

#include "engine/core/keyed_table.h"
#include "framework/core/log.h"
#include "meta/stage_map/scroll_levels_controller.h"
#include "screens/hub/game_over_controller.h"

#include "screens/popups/popup.h"

namespace vorl {
namespace {

constexpr float kCountTimePerLevel = 0.5f;
constexpr float kNewBestStartScale = 5;
/// By `AfterGamePopup`.
constexpr std::array<Keyed<AfterGamePopup, const char*>, 5> kAfterGamePopupNames{{
    {AfterGamePopup::None, "None"},
    {AfterGamePopup::SpecialOffer, "SpecialOffer"},
    {AfterGamePopup::Promotion, "Promotion"},
    {AfterGamePopup::RemoveAds, "RemoveAds"},
    {AfterGamePopup::DoubleCoins, "DoubleCoins"},
}};
// ProcessAfterGamePopup indexes the table by the enum's value, so the entries must stand in that
// order without gaps. A new value after DoubleCoins needs an entry and a new bound here.
static_assert(InKeyOrder(kAfterGamePopupNames, 1 + static_cast<int>(AfterGamePopup::DoubleCoins)));

// The tutorial's hand, from the hub's upper left corner and from the middle of its left edge.
constexpr Vec2 kHandAtMissions{15, -36};
constexpr Vec2 kHandAtSecondStage{21, -33};

}  // namespace

void GameOverController::UpdateLevelProgress(bool withPrevLevel) {
    // Level and total must come from the same moment, before the run or after it, or the bar's
    // fill would not fit the level shown.
    const int level = withPrevLevel ? dm().playerPrevLevel() : dm().playerLevel();
    lblMaxLevelValue->SetParams({dm().playerMaxLevel()});
    ShowLevel(level);
    imageLevelProgressBar->fillAmount =
        dm().NextLevelProgressOnLevel(level, withPrevLevel ? dm().prevAllScore() : dm().allScore());
}

// The level is also the score multiplier, so both labels take the same number.
void GameOverController::ShowLevel(int level) {
    lblLevelValue->setNumber(level);
    lblScoreMultValue->SetParams({level});
}

Routine GameOverController::UpdateScore() {
    const bool arcadeRun = dm().activeStage() < 0;
    // Copied before the loop because AnnounceLevel overwrites the stored value, and reading it
    // again would count part of the score twice.
    const std::int64_t scoreBefore = dm().prevAllScore();
    const int score = dm().currentScore();
    int level = dm().playerPrevLevel();
    // Half a second for each level gained and one more: from level 3 to 5 it is (5 - 3 + 1) * 0.5
    // = 1.5 seconds. Time spent in level popups is not counted.
    const float seconds = static_cast<float>(dm().playerLevel() - level + 1) * kCountTimePerLevel;

    coinLoop_.Play("money");
    for (float progress = 0; progress < 1;) {
        // The clamp makes the last pass land on exactly 1, so the full score is counted and the
        // loop ends.
        progress = Clamp01(progress + Time::delta() / seconds);
        // In double, because float cannot hold every whole number above 16,777,216.
        const auto counted = static_cast<int>(static_cast<double>(progress) * score);
        if (arcadeRun) lblScoreValue->setNumber(counted);

        // One frame may cross several thresholds; each level gets its own popup.
        const std::int64_t total = scoreBefore + counted;
        while (level < dm().CalculateLevelWithAllScore(total)) co_await AnnounceLevel(++level);
        imageLevelProgressBar->fillAmount = dm().NextLevelProgressOnLevel(level, total);
        co_await NextFrame();
    }
    coinLoop_.Stop();
    if (arcadeRun && dm().bestScore() > dm().prevBestScore()) ShowNewBest();
}

Routine GameOverController::AnnounceLevel(int level) {
    // Targets are indexed from 0, so level 4 reads entry 3.
    dm().setPrevAllScore(dm().levelTargets().at(level - 1));
    imageLevelProgressBar->fillAmount = 1;
    ShowLevel(level);
    coinLoop_.Stop();
    // Raises updateScorePaused_ before it returns, so the wait below holds from its first test. If
    // the hub is not the active screen it does nothing, and the count goes straight on.
    screens().ShowNewLevel();
    while (updateScorePaused_) co_await NextFrame();
    coinLoop_.Play("money");
}

void GameOverController::ShowNewBest() {
    PairNewBest(true);
    SceneObject& label = lblNewRecord->object();
    label.setLocalScale(Vec2(kNewBestStartScale));
    Animate(label).ScaleTo(1, 0.2f, Easing::easeOut);
    PlaySound("new_record");
}

void GameOverController::FinishCount() {
    const Vec2 size = object().rect().size();
    switch (dm().tutorialStage()) {
        case TutorialStage::Shop: HighlightTab(kShop); break;
        case TutorialStage::Missions:
            // The offset is from the hub's centre to its upper left corner, plus the hand's own:
            // at 180 by 320, (-90, 160) + (15, -36) = (-75, 124).
            HighlightBtn(*btnMissions, true, true, Vec2(-size.x, size.y) / 2.0f + kHandAtMissions);
            break;
        default: EnableTouchesOrShowScreens();
    }
}

void GameOverController::EnableTouchesOrShowScreens() {
    GameStateController::ShowBannerIfAllowed();
    if (dm().daysFromLastDailyReward() > 0) {
        screens().ShowDailyReward();
        // Kept so that RunNextStage can wait for this popup to go; the chain below carries on
        // meanwhile.
        dailyReward_ = screens().topPopup()->object();
    }

    if (dm().arcadeActive()) {
        screens().setTouchesEnabled(true);
    } else if (dm().animateNextStage() > 0) {
        AnimateNewStage();
    } else {
        ProcessAfterGamePopup();
    }
}

void GameOverController::AnimateNewStage() {
    scrollStoryController->AnimateNewStage(
        [this](SceneObject* button) { AnimateNewStageCallback(button); });
}

void GameOverController::AnimateNewStageCallback(SceneObject* buttonTransform) {
    // The map's animation may end after PlayGame has begun, when nothing may open touches or
    // popups.
    if (leaving_) return;
    if (dm().tutorialStage() != TutorialStage::SecondStage || !buttonTransform)
        return ProcessAfterGamePopup();
    // The marker that is this stage's face stays beneath the dimming.
    buttonTransform->Get<Image>().color = theme::kGold;
    HighlightBtn(*buttonTransform, true, true,
                 kHandAtSecondStage - Vec2(object().rect().width() / 2, 0));
}

/// The tutorial's last popup has closed, and the chain that it held back can run.
void GameOverController::AnimateSecondStage() {
    // One closing is enough, so the subscription ends whether or not the tutorial is complete.
    missionsClosed_.Reset();
    if (!dm().tutorialComplete()) return;
    UpdateGreenButtons();
    GameStateController::ShowBannerIfAllowed();
    AnimateNewStage();
}

void GameOverController::ProcessAfterGamePopup() {
    const AfterGamePopup popup = dm().afterGamePopup();
    Log::Green(std::string("ProcessAfterGamePopup: ") +
               kAfterGamePopupNames.at(static_cast<int>(popup)).value);
    // The popup may close after the hub is gone, so the callback holds a handle and tests it.
    const auto onClose = [self = Handle(this)](bool cancelNextStage) {
        if (self) self->CloseAfterGamePopupCallback(cancelNextStage);
    };

    // A special offer that is due but has a negative index falls through to the last branch, which
    // goes on as if a popup had closed.
    if (popup == AfterGamePopup::SpecialOffer && dm().specialOfferAvailable() >= 0) {
        screens().ShowSpecialOffer(onClose);
    } else if (popup == AfterGamePopup::Promotion) {
        screens().ShowPromotionPopup(onClose);
    } else if (popup == AfterGamePopup::RemoveAds) {
        screens().ShowRemoveAdsPopup(onClose);
    } else {
        onClose(false);
    }
}

void GameOverController::CloseAfterGamePopupCallback(bool cancelNextStage) {
    // Cleared so that the same popup does not come up again on the next pass.
    dm().setAfterGamePopup(AfterGamePopup::None);
    if (cancelNextStage || dm().animateNextStage() != 1) {
        screens().setTouchesEnabled(true);
    } else {
        StartRoutine(RunNextStage());
    }
}

Routine GameOverController::RunNextStage() {
    // Or the stage could be started under the unclaimed reward, which would cover the run.
    while (dailyReward_) co_await NextFrame();
    // This also sets animateNextStage back to 0, so the stage opens by itself only once.
    BtnPlayLevelPressed(dm().lastUnlockedStage());
}

}  // namespace vorl
