#pragma once

#include <functional>

#include "screens/screen.h"

namespace vorl {

class ButtonArcadeLevelController;
class GameOverController;

/// The hub's story page: a zigzag of stage buttons that scrolls sideways, with a marker on the
/// stage to play next. The buttons are named "BtnStage1", "BtnStage2" and so on.
class ScrollLevelsController : public Screen {
public:
    /// Hears of the newly opened stage's button, or null.
    using NewStageCallback = std::function<void(SceneObject*)>;

    Handle<GameOverController> gameOverObject;
    Template btnLevelTemplate, lineLeftTemplate, lineUpTemplate, lineDownTemplate;
    /// Its parent is the viewport.
    Handle<SceneObject> contentTransform;
    Handle<SceneObject> linesNodeTransform, nodeComingSoonTransform;
    /// The marker.
    Handle<Image> imgSelectedTransform;

    /// After a won stage, replays its stars and opens the next one before it calls back.
    void AnimateNewStage(NewStageCallback callback);
    /// The content's position that centres a button as far as the ends allow.
    Vec2 ContentOffsetWithStagePosition(Vec2 btnPosition) const;

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    using StageButton = ButtonArcadeLevelController;

    StageButton& AddStage(int index, const std::vector<int>& stars);
    void AddLine(const Template& line, Vec2 position, bool opened);
    void SelectFirstTime(StageButton& newest, StageButton* previous);
    void PutMarkerOn(const StageButton& button) const;

    Routine AnimateLastStage();
    /// Shows the map as the animation leaves it, and calls back.
    void FinishAnimation();

    int animateLastStage_ = 0;
    Handle<StageButton> selected_;
    /// The stage just won and the one that it opened, while that is still to be shown.
    Handle<StageButton> buttonControllerToAnimate_, buttonControllerToUnlock_;
    int buttonToAnimateStarsCount_ = 0;
    RoutineHandle animation_;
    NewStageCallback callbackAnimateNewStage_;
};

ScrollLevelsController& AddStageMap(SceneObject& page, GameOverController& hub);

}  // namespace vorl
