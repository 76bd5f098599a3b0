#pragma once

#include "engine/core/timer.h"
#include "engine/render/sprite_renderer.h"

namespace vorl {

/// Level objects follow the run's animated colours at this interval, in seconds.
inline constexpr float kTintPeriod = 0.1f;

/// A list of sprites shown in turn. Its owner ticks it, so it stands still whenever the owner does.
struct FrameAnimation {
    explicit FrameAnimation(float framesPerSecond) : timer{1 / framesPerSecond} {}

    int count() const { return static_cast<int>(frames.size()); }

    /// Counts round at both ends.
    void Show(SpriteRenderer& renderer, int frame) {
        index = (frame % count() + count()) % count();
        renderer.sprite = &frames[index];
    }

    /// Shows that frame for a whole period.
    void Restart(SpriteRenderer& renderer, int frame = 0) {
        timer.Restart();
        Show(renderer, frame);
    }

    /// Shows the next frame when it is due, and says so.
    bool Loop(SpriteRenderer& renderer) {
        if (!timer.Tick()) return false;
        Show(renderer, index + 1);
        return true;
    }

    Frames frames;
    RepeatingTimer timer;
    int index = 0;
};

}  // namespace vorl
