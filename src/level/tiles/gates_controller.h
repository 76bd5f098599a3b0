#pragma once

#include "engine/scene/scene_object.h"
#include "level/effects/frame_animation.h"
#include "level/effects/opacity_fade.h"

namespace vorl {

/// The gate between two torches where every run starts. It goes on through a pause.
class GatesController : public Component {
public:
    Handle<SpriteRenderer> gates;
    Handle<SpriteRenderer> torch1;
    Handle<SpriteRenderer> torch2;
    /// From open to shut.
    FrameAnimation closing{20};
    FrameAnimation flames{10};

    /// Keeps the opacity.
    void setColor(Color color);
    float opacity() const { return gates->color.a; }
    void setOpacity(float opacity);
    void FadeTo(float opacity, float time);

    void PlayCloseAnimation() { closeGates_ = true; }
    /// Opens the gate again.
    void ResetAnimation();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Paint(Color color);

    OpacityFade fade_;
    bool closeGates_ = false;
};

/// Its origin is the centre of the start tile.
Template GatesTemplate();

}  // namespace vorl
