/*
 * Steps an image through the idle sprites of the mask that was looked up by its index. While the
 * animation is on, a repeating timer moves it one frame on.
 */
#include "screens/widgets/ui_mask_controller.h"

#include "data/data_manager.h"
#include "engine/ui/image.h"

namespace vorl {

void UIMaskController::setMaskIndex(int index) {
    maskIndex_ = index;
    const MaskInfo* mask = dm().MaskInfo(index);
    sprites_ = mask ? mask->spritesIdle : Frames();
    ShowFrame(-1);
}

void UIMaskController::AnimateMask(bool animate) {
    animate_ = animate;
    if (!animate) ShowFrame(-1);
}

void UIMaskController::OnFirstFrame() {
    framesDelay_ = {1 / animationRate};
    // Loads the frames before `startFrame` is shown, since `ShowFrame` does nothing without any.
    setMaskIndex(maskIndex_);
    if (!animateOnStart) return;
    animate_ = true;
    ShowFrame(startFrame);
}

void UIMaskController::OnFrame() {
    if (animate_ && framesDelay_.Tick()) ShowFrame(frameIndex_ + 1);
}

void UIMaskController::ShowFrame(int index) {
    if (sprites_.empty()) return;
    const auto count = static_cast<int>(sprites_.size());
    // With 5 frames, -1 becomes 4 and 5 becomes 0.
    frameIndex_ = (index % count + count) % count;
    object().Get<Image>().sprite = &sprites_[frameIndex_];
}

}  // namespace vorl
