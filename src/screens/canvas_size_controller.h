#pragma once

#include "engine/render/camera.h"

namespace vorl {

/// Picks the camera's size for the screen's aspect, then fits its own canvas to the safe area.
class CanvasSizeController : public Component {
public:
    Handle<Camera> mCamera;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
};

}  // namespace vorl
