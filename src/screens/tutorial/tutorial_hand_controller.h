#pragma once

#include <string>

#include "framework/widgets/widgets.h"

namespace vorl {

/// A hand that shows a gesture over and over while it is active.
class TutorialHandController : public Component {
public:
    /// The direction of its swipe; without one it taps.
    Vec2 direction{0};
    int taps = 2;
    bool silent = false;
    Handle<Image> picture;

    void PlaySwipeSound() const;
    void PlayDblClickSound() const;

protected:
    void OnEnable() override;

private:
    Routine Swipe();
    Routine Tap();
    void Press(bool down);
};

/// A hidden hand.
TutorialHandController& AddTutorialHand(SceneObject& parent, std::string name, Vec2 position,
                                        Vec2 direction);

}  // namespace vorl
