/*
 * Keeps a game's enabled cameras in the order they were enabled, so that a lookup by layer gets
 * the earliest match, and flushes the text queue from each camera's late hook.
 */
#include "framework/toolkit/toolkit_camera.h"

#include <vector>

#include "framework/toolkit/text_mesh.h"

namespace vorl {
namespace {

using LiveCameras = std::vector<vexaCamera*>;

float Ratio(float size, float pixels) {
    return pixels > 0 ? size / pixels : 1;
}

}  // namespace

vexaCamera* vexaCamera::CameraForLayer(int layer) {
    for (vexaCamera* camera : PerGame<LiveCameras>()) {
        if ((camera->cullingMask & LayerBit(layer)) != 0) return camera;
    }
    return nullptr;
}

float vexaCamera::GetSizeAtDistance(float distance) const {
    const auto height = static_cast<float>(nativeResolutionHeight);
    switch (projection) {
        case Projection::PixelsPerMeter: return Ratio(1, orthographicPixelsPerMeter);
        // The orthographic size is half the visible height: 10 over 640 pixels gives 20 / 640 =
        // 0.03125.
        case Projection::OrthographicSize: return Ratio(2 * orthographicSize, height);
        case Projection::Perspective:
            return Ratio(2 * std::tan(glm::radians(fieldOfView / 2)) * distance, height);
        default: return 1;
    }
}

void vexaCamera::OnEnable() {
    PerGame<LiveCameras>().push_back(this);
}

void vexaCamera::OnDisable() {
    std::erase(PerGame<LiveCameras>(), this);
}

int vexaCamera::hookOrder() const {
    // One after the update manager, so that texts marked since its flush are still rebuilt in this
    // frame.
    return vexaUpdateManager::kHookOrder + 1;
}

void vexaCamera::OnLateFrame() {
    vexaUpdateManager::FlushQueues();
}

}  // namespace vorl
