/*
 * Runs an effect's frames in one of two ways. With a SpriteRenderer, OnUpdate ticks the animation
 * and hands the object back when it ends; without one, a routine steps a screen's Image and
 * destroys the object.
 */
#include "level/effects/sprite_effect.h"

#include "engine/ui/image.h"
#include "level/effects/level_sound.h"

namespace vorl {

void SpriteEffect::OnAwake() {
    sr_ = object().Find<SpriteRenderer>();
    animation_ = FrameAnimation(animationRate);
    // Must follow the line above, which replaces the whole animation, frames included.
    animation_.frames = sprites;
}

void SpriteEffect::OnStart() {
    if (sr_) return;
    if (auto* image = object().Find<Image>()) StartRoutine(AnimateImage(image));
    if (!destroyAtEnd()) CallAfter(destroyTimeAfterStart, [this] { object().Destroy(); });
}

void SpriteEffect::OnReset() {
    destroyTimer_.left = destroyTimeAfterStart;
    sr_->setEnabled(true);
    animation_.Restart(*sr_);
    if (audioClip) PlaySound(audioClip, audioClipGain);
}

void SpriteEffect::OnUpdate() {
    if (destroyTimer_.Tick()) {
        RemoveWithEffect(false);
        return;
    }
    // Back at index 0 means that each frame has had its full period; a single frame comes round
    // after one.
    const bool cameRound = animation_.Loop(*sr_) && animation_.index == 0;
    if (!cameRound || looped) return;
    sr_->setEnabled(false);
    if (destroyAtEnd()) RemoveWithEffect(false);
}

/// A screen's effect cannot take up its routine again, so it does not outlast its screen.
void SpriteEffect::OnDisable() {
    if (!sr_) object().Destroy();
}

// An empty list ends at once even if looped, as the loop would otherwise spin without ever
// waiting.
Routine SpriteEffect::AnimateImage(Handle<Image> image) {
    do {
        for (const Sprite& frame : sprites) {
            image->sprite = &frame;
            co_await Seconds(animation_.timer.period);
        }
    } while (looped && !sprites.empty());

    if (destroyAtEnd()) {
        object().Destroy();
    } else {
        image->setEnabled(false);
    }
}

}  // namespace vorl
