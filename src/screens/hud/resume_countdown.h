#pragma once

#include <functional>

#include "framework/layout/size.h"
#include "screens/screen.h"

namespace vorl {

/// The 3, 2, 1 that gives the player time to find the hero again after a pause.
class ResumeCountdown : public Screen {
public:
    Handle<SceneObject> bgTimerTransform;
    /// Its text fades with the image on its own object.
    Handle<TextFieldNew> lblTimer;

    /// Starts again from 3 when it is running.
    void Start(std::function<void()> onDone);
    void Cancel();

private:
    Routine Run(std::function<void()> onDone);
    Routine ShowDigit(int digit);
    Routine Bounce(Size target);
};

ResumeCountdown& AddResumeCountdown(SceneObject& hud);

}  // namespace vorl
