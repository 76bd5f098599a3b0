#pragma once

#include "screens/popups/stage_end_popup.h"

namespace vorl {

class DotsRow;
class StarsEffectController;
class TutorialMaskController;

/// The stage-won popup. It counts the stars, fills the dots bar, offers the chest and leads on to
/// the next stage or the hub. In the tutorial it points at the chest and then at the exit.
class StageResultsController : public StageEndPopup {
public:
    std::vector<Handle<Image>> stars;
    Template starAnimationTemplate;
    /// Behind the stars, lit when all three are earned.
    Handle<Image> rays;
    Handle<DotsRow> dotsRow;
    Handle<PushButton> btnNextStage;
    Handle<StarsEffectController> starsEffect;
    Handle<TutorialMaskController> tutorialMask;

    /// The next stage.
    void BtnResumePressed();
    void BtnExitPressed() override;
    void BtnVideoPressed() override;

protected:
    void OnFirstFrame() override;
    void Prepare() override;
    Routine ShowContent() override;
    Routine HideContent() override;
    void OnBack() override;

private:
    void RemoveDotsRow();
    void AskForRating() const;
    Routine CountStars();
    Routine CountDots();
    Routine BringInHeldButtons();
    void ShowExitButton(float alpha);

    /// Gives the player the touches, with the tutorial's pointer when it has one here.
    void HandOver();
    void HighlightBtn(SceneObject& button);
    void HighlightBtnExit();

    void ChooseAfterGamePopup() const;
    void Leave(bool toNextStage);

    /// The next-stage and exit buttons wait until the chest has had its chance.
    bool showButtonsWithDelay_ = false;
    float btnCloseDelay_ = 0;
    bool highlightBtnExit_ = false;
    RoutineHandle counting_;
};

Template StageResultsTemplate();

}  // namespace vorl
