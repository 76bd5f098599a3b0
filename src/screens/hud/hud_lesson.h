#pragma once

#include <array>
#include <vector>

#include "engine/core/timer.h"
#include "framework/widgets/widgets.h"

namespace vorl {

class GameController;

/// The in-level tutorial's overlay: it dims the level around the hero and shows one gesture at a
/// time.
class HudLesson : public Component {
public:
    /// Hidden between lessons.
    Handle<SceneObject> tutorialTransform;
    std::vector<Handle<Image>> dimming;
    /// Right, up, left, down, and two for the shield.
    std::vector<Handle<SceneObject>> tutorialHands;
    Handle<TextFieldNew> lblHint;

    /// Steps 4 to 1 show a hand after a moment, and then let the run take input; step 0 ends the
    /// lesson.
    void ShowStep(int stepIndex, GameController& run);
    void Hide();

private:
    void HideHands();
    void FadeDimming(float alpha);
    Routine ShowHands(int first, int last, Handle<GameController> run);
    Routine FadeOut();
};

/// Makes two pairs of rectangles quiver apart and together.
class GameHudMaskController : public Component {
public:
    std::array<Handle<SceneObject>, 2> masksUpTransform, masksDownTransform;
    RepeatingTimer updateMaskTimer{0.1f};
    float shiftValue = 2;

private:
    void OnFrame() override;
};

HudLesson& AddHudLesson(SceneObject& hud);

}  // namespace vorl
