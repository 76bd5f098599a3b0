#pragma once

#include "engine/scene/scene_object.h"
#include "level/effects/frame_animation.h"

namespace vorl {

/// The fan at the foot of the wind run. It spins on through a pause.
class EoloController : public Component {
public:
    FrameAnimation animation{20};

protected:
    void OnFrame() override;
};

/// The lava as a sprite, for a camera without `ScreenAfterEffect`. Under that pass it keeps the
/// colour of its template, which is none.
class ImageLavaController : public Component {
public:
    void UpdateColor() const;

protected:
    void OnWake() override;
};

Template EoloTemplate();
/// Its origin lies on the lava's surface.
Template LavaTemplate();
/// Black, and large enough to fill the view while the camera shakes.
Template BackgroundTemplate();

}  // namespace vorl
