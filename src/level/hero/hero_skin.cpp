/*
 * Picks the hero's frames from the worn mask by state, and lays a blink and a fade over the
 * sprite's colour. Wear must come first, since setState reads the mask through a pointer that
 * starts out null.
 */
#include "level/hero/hero_skin.h"

#include "data/records/mask_info.h"
#include "framework/animation/animator2d.h"

namespace vorl {
namespace {

constexpr float kBlinkOutTime = 0.1f;
constexpr float kBlinkBackTime = 0.2f;

Frames FramesOf(const MaskInfo& mask, PlayerState state) {
    switch (state) {
        case PlayerState::Arrive: return mask.spritesArrive;
        case PlayerState::Idle: return mask.spritesIdle;
        case PlayerState::Jump: return mask.spritesJump;
        case PlayerState::LongJump: return mask.spritesLongJump;
        case PlayerState::Run: return mask.spritesRun;
        case PlayerState::Undefined: break;
    }
    return {};
}

}  // namespace

void HeroSkin::Wear(const MaskInfo& mask) {
    activeMaskInfo_ = &mask;
    animationRate = kUsualRate;
    spriteRenderer->setEnabled(true);
    spriteRenderer->color = mainColor;
}

void HeroSkin::setState(PlayerState state) {
    // Setting the same state again changes nothing, so a running animation is not restarted.
    if (std::exchange(state_, state) == state) return;
    // If the mask has no frames for the state, the previous ones stay in use.
    if (const Frames frames = FramesOf(*activeMaskInfo_, state); !frames.empty())
        animation_.frames = frames;
    animation_.timer.period = 1 / animationRate;
    nextFrame_ = 0;
    if (!animation_.frames.empty()) animation_.Restart(*spriteRenderer);
}

void HeroSkin::FadeTo(float opacity, float time) {
    fade_.Start(spriteRenderer->color.a, opacity, time);
}

void HeroSkin::FinishFade() {
    if (!fade_.running()) return;
    fade_.Stop();
    setOpacity(1);
}

void HeroSkin::Blink(Color color) {
    blinkColor_ = color;
    blink_.left = kBlinkOutTime + kBlinkBackTime;
}

/// The first frame of a state shows for two periods, which lets a landing read.
void HeroSkin::Animate() {
    // After a change of state nextFrame_ is 0, so the first tick shows frame 0 again and the
    // second goes on to frame 1.
    if (animation_.frames.empty() || !animation_.timer.Tick()) return;
    animation_.Show(*spriteRenderer, nextFrame_);
    nextFrame_ = animation_.index + 1;
}

void HeroSkin::UpdateBlink() {
    if (!blink_.running()) return;
    blink_.Tick();
    const auto left = [](float remaining) {
        return Animator2d::ProgressFactorWithTime(remaining, Easing::easeInOut);
    };
    // From 0.3 down to 0.2 seconds left the colour goes from main to blink, and by 0 it is back.
    // Alpha is overwritten too, so a running fade needs UpdateFade after this.
    spriteRenderer->color =
        blink_.left > kBlinkBackTime
            ? Lerp(blinkColor_, mainColor, left((blink_.left - kBlinkBackTime) / kBlinkOutTime))
            : Lerp(mainColor, blinkColor_, left(blink_.left / kBlinkBackTime));
}

void HeroSkin::UpdateFade() {
    if (!fade_.running()) return;
    const float share = fade_.Advance();
    // Squaring makes a slow start: half the time counts as 0.25 of the way.
    setOpacity(fade_.OpacityAt(share * share));
}

}  // namespace vorl
