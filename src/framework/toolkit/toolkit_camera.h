#pragma once

#include "engine/physics/collider.h"

namespace vorl {

class vexaPixelPerfectHelper {
public:
    /// Half the height that a field of view, in degrees, takes in at a distance.
    static float CalculateScaleForPerspectiveCamera(float fov, float zdist) {
        return std::abs(std::tan(glm::radians(fov / 2)) * zdist);
    }
};

/// Beside the engine's camera: says how large a pixel of the screen that the art was made for is in
/// the world, and has the texts rebuilt before each picture.
class vexaCamera : public Component {
public:
    enum class Projection { PixelsPerMeter, OrthographicSize, Perspective, Other };

    /// The first live one that sees the layer, or null.
    static vexaCamera* CameraForLayer(int layer);

    Projection projection = Projection::PixelsPerMeter;
    float orthographicPixelsPerMeter = 100;
    float orthographicSize = 10;
    float fieldOfView = 60;
    int nativeResolutionHeight = 640;
    /// The layers that this camera answers for. The engine's camera draws them all.
    LayerMask cullingMask = kAllLayers;

    /// The world size of one pixel; 1 when the settings give none.
    float GetSizeAtDistance(float distance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    int hookOrder() const override;

private:
    void OnLateFrame() override;
};

}  // namespace vorl
