#pragma once

#include <array>

#include "screens/hub/hub_slides.h"
#include "screens/screen.h"

namespace vorl {

class ScrollLevelsController;
class TutorialMaskController;

/// The hub between runs: the shop, story and arcade pages under one top block and over one tab bar.
/// It slides in, counts the last run's score into the level bar, and then decides what comes next.
class GameOverController : public Screen {
public:
    /// The pages, in the order of their tabs.
    enum ContentIndex { kShop, kStory, kArcade };

    struct Page {
        Handle<SceneObject> screen;
        Handle<PushButton> tab;
    };

    std::array<Page, 3> pages;
    HubSlides slides;
    Handle<ScrollLevelsController> scrollStoryController;
    Handle<TutorialMaskController> tutorialMask;

    // The top block. A badge is held by its label.
    Handle<SceneObject> btnMissions;
    Handle<TextFieldNew> btnMissionsBadge;
    Handle<Image> imageLevelProgressBar;
    Handle<TextFieldNew> lblLevelValue, lblScoreMultValue, lblMaxLevelValue;
    /// Holds the energy counter. Energy is always full, so it stays hidden.
    Handle<SceneObject> blockTopStoryTransform;

    // The offers row: the roulette alone, or the roulette beside the free shield.
    Handle<PushButton> btnRouletteFull, btnRoulette, btnVideo;
    Handle<TextFieldNew> btnRouletteFullBadge, btnRouletteBadge, btnVideoBadge, btnShopBadge;

    // The arcade page. The cards' captions read at one size; after a new best, the best score's
    // caption shares its card's width with the new-best label.
    static constexpr float kCaptionRoom = 56;
    Handle<TextFieldNew> lblScoreValue, lblBest, lblBestValue, lblNewRecord;
    Handle<PushButton> btnLeaders;
    /// Optional: this platform has nowhere to share a score.
    Handle<SceneObject> btnShareScore;

    // Pages

    void SetActiveContent(int contentIndex);
    void BtnShopPressed();
    void BtnStoryPressed();
    void BtnArcadePressed();
    /// The back key: from the shop to the page before.
    void BtnShopClosePressed();
    void BtnMoreCoinsPressed();
    /// While one tab is held, the selected one rises.
    void BtnMenuDown(int btnIndex);
    void BtnMenuUp(int btnIndex);

    // Buttons

    void BtnSettingsPressed() { screens().ShowSettings(); }
    void BtnRefillEnergyPressed() { screens().ShowEnergyRefill(); }
    void BtnMissionsPressed();
    void BtnSpinRoulettePressed();
    void BtnVideoPressed();
    void AdPlaceFinished(bool finished);
    void BtnHighScoresPressed();
    /// Answers the text to share.
    std::string BtnShareScorePressed() const;

    // Into a run

    void BtnPlayArcadePressed();
    /// Plays the data hub's `activeStage`.
    void PlayGame();
    /// Opens the stage's info popup.
    void BtnPlayLevelPressed(int stageIndex);

    // The tutorial

    /// Lifts a button above a dimming, with the hand at `offset` from the centre, and opens the
    /// gate. Switching the highlight off puts the button back.
    void HighlightBtn(SceneObject& btnTransform, bool highlight, bool directionUp = false,
                      Vec2 offset = {0, 0});
    void HighlightBtnStory() { StartRoutine(HighlightBtnStoryRoutine()); }

    // Refreshers

    void UpdateContent();
    void UpdateGreenButtons();
    void UpdateBtnRouletteContent();
    void UpdateShopBadge();
    void UpdateMissionsCount();
    void UpdateLevelProgress(bool withPrevLevel);
    /// Keeps the new-best label beside the best score's caption, and the pair in the middle of its
    /// card.
    void TextFieldDidResized();
    void LblBtnLeadersResized() const { btnLeaders->CenterCaptionBesideIcon(2); }

    // After a run

    void PauseScoreCounter(bool pause) { updateScorePaused_ = pause; }

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine ShowContent();
    Routine PlayGameRoutine();
    /// Whether the tutorial was at `step`; if so it moves on and the highlight ends.
    bool ConsumeTutorialStep(TutorialStage step, TutorialStage next);
    Routine HighlightBtnStoryRoutine();
    void HighlightTab(ContentIndex page);
    static bool ShieldVideoOnOffer();

    Routine UpdateScore();
    Routine AnnounceLevel(int level);
    void ShowLevel(int level);
    void ShowNewBest();
    /// Shows or hides the new-best label, and gives it and the best score's caption their rooms.
    void PairNewBest(bool shown);
    void FinishCount();
    void EnableTouchesOrShowScreens();
    void AnimateNewStage();
    void AnimateNewStageCallback(SceneObject* buttonTransform);
    void AnimateSecondStage();
    void ProcessAfterGamePopup();
    void CloseAfterGamePopupCallback(bool cancelNextStage);
    Routine RunNextStage();

    SoundLoop coinLoop_;
    Subscription missionsClosed_;
    Handle<SceneObject> dailyReward_;
    bool updateScorePaused_ = false;
    bool leaving_ = false;
};

Template GameOverTemplate();

}  // namespace vorl
