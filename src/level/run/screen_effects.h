#pragma once

#include "engine/core/color.h"
#include "engine/scene/routine.h"
#include "level/run/run_part.h"

namespace vorl {

/// Feedback that takes the whole screen. Both effects go on through a pause.
class ScreenEffects : public RunPart {
public:
    using RunPart::RunPart;

    /// Rocks the camera by `amplitude` degrees: twice, or in swings that die down.
    Routine ShakeGame(float amplitude, bool shortShake);
    /// Flashes the background and fades it to black: once, or three times.
    Routine BlinkGame(bool shortBlinc, Color blinkColor);

private:
    Routine Swing(float target, float rate);
    Routine Flash(Color color, float rate);
};

}  // namespace vorl
