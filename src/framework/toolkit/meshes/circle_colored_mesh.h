#pragma once

#include "framework/toolkit/base_sprite.h"

namespace vorl {

/// A disc with a soft edge, textured with one point of its sprite. Its radii are the sprite's
/// scale. A new colour, scale or vertex count shows at the next `Build`.
class CircleColoredMesh : public vexaBaseSprite {
public:
    /// The centre and the points of the rim.
    int vertexCount = 10;

    void Build() override;
    void UpdateMaterial() override;
    int GetCurrentVertexCount() const override { return vertexCount; }
    void UpdateColors() override {}
    void UpdateVertices() override {}
    void UpdateGeometry() override {}
};

}  // namespace vorl
