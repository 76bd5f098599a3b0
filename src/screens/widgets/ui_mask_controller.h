#pragma once

#include "engine/core/timer.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace vorl {

/// Shows a playable mask's idle frames on its object's image.
class UIMaskController : public Component {
public:
    int startFrame = 0;
    bool animateOnStart = false;
    float animationRate = 10;

    int maskIndex() const { return maskIndex_; }
    /// Shows that mask's last frame.
    void setMaskIndex(int index);

    /// Stopping shows the last frame.
    void AnimateMask(bool animate);
    void UnlockMask() { animate_ = true; }

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    /// Counts round the frames, so -1 is the last.
    void ShowFrame(int index);

    int maskIndex_ = 0;
    Frames sprites_;
    int frameIndex_ = 0;
    bool animate_ = false;
    RepeatingTimer framesDelay_;
};

}  // namespace vorl
