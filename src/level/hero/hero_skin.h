#pragma once

#include "level/effects/frame_animation.h"
#include "level/effects/opacity_fade.h"
#include "level/hero/player_state.h"

namespace vorl {

struct MaskInfo;

/// How the hero looks: the mask's animation, the fade-in, the shield's tint and the blink.
class HeroSkin {
public:
    static constexpr Color kDefaultColor = Color::FromHex(0xffefd6);
    static constexpr float kUsualRate = 10;
    static constexpr float kRunningRate = 20;

    Handle<SpriteRenderer> spriteRenderer;
    Color mainColor = kDefaultColor;
    /// Frames a second, from the next change of state.
    float animationRate = kUsualRate;

    const MaskInfo& activeMaskInfo() const { return *activeMaskInfo_; }
    /// Shows the hero in that mask, in its own colour.
    void Wear(const MaskInfo& mask);

    PlayerState state() const { return state_; }
    void setState(PlayerState state);

    void setOpacity(float opacity) { spriteRenderer->color.a = opacity; }
    /// Eases in.
    void FadeTo(float opacity, float time);
    /// Cuts a running fade short, fully opaque.
    void FinishFade();

    /// To that colour and back to the main one.
    void Blink(Color color);

    // The work of a frame
    void Animate();
    void UpdateBlink();
    void UpdateFade();

private:
    const MaskInfo* activeMaskInfo_ = nullptr;
    PlayerState state_ = PlayerState::Undefined;
    FrameAnimation animation_{animationRate};
    int nextFrame_ = 0;
    OpacityFade fade_;
    Color blinkColor_;
    Countdown blink_;
};

}  // namespace vorl
