#pragma once

#include "framework/widgets/widgets.h"

namespace vorl {

/// The tutorial's highlight: it dims a screen, lifts one button above the dimming and points at it.
/// It is a hidden child of the screen that uses it, and its own image is the dimming.
class TutorialMaskController : public Component {
public:
    /// A second layer over the dimming.
    Handle<Image> imgAnimation;
    Handle<SceneObject> imgHand;
    /// Holds the lifted button. It takes the size of the button's own parent, so that a stretched
    /// button keeps its size too.
    Handle<SceneObject> seat;

    /// Shows the overlay with `button` on it, where it was on screen, and the hand at
    /// `handPosition` from the screen's centre. The caller opens the touch gate.
    void Highlight(SceneObject& button, bool directionUp, Vec2 handPosition);
    /// As above, with the fingertip on the button, clear of its caption: for one that has a
    /// neighbour below.
    void PointAt(SceneObject& button);
    /// Puts the button back where it was among its siblings, and fades out.
    void Release();

    void setHandPosition(Vec2 position) { imgHand->rect().setAnchoredPosition(position); }
    void setHandWorldPosition(Vec2 position) { imgHand->setPosition(position); }
    void setDirectionUp(bool up) { imgHand->setLocalAngle(up ? 0 : 180); }

    /// Shows the hand after 0.3 s; with `fade`, the dimming comes up meanwhile.
    void FadeIn(bool fade);
    /// Ends by hiding the overlay.
    void FadeOut();

private:
    Routine ShowHand();
    Routine Hide();

    Handle<SceneObject> lifted_;
    Handle<SceneObject> liftedFrom_;
    int liftedIndex_ = 0;
    RoutineHandle fade_;
};

/// Add it last, so that it covers the rest of the screen.
TutorialMaskController& AddTutorialMask(SceneObject& screen);

/// A dimming image with a second layer, which can fade out and switch itself off.
class ScreenMaskController : public Component {
public:
    Handle<Image> maskAnimation;

    float opacity() const { return object().Get<Image>().color.a; }
    void setOpacity(float opacity);

    void FadeOutAndDisable(bool disable) { StartRoutine(FadeOut(disable)); }
    void FadeIn() {}

private:
    Routine FadeOut(bool disable);
};

}  // namespace vorl
