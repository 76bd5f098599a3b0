#pragma once

#include "framework/toolkit/meshes/drawable_mesh.h"

namespace vorl {

/// A white trapezoid whose edge fades out.
class TrapezoidMesh : public DrawableMesh {
public:
    /// How far the soft edge reaches, as fractions of the way from the centre.
    float smoothFactorX = 0.01f;
    float smoothFactorY = 0.01f;

    float topWidth() const { return topWidth_; }
    void setTopWidth(float width) { Reshape(topWidth_, width); }
    float bottomWidth() const { return bottomWidth_; }
    void setBottomWidth(float width) { Reshape(bottomWidth_, width); }
    float height() const { return height_; }
    void setHeight(float value) { Reshape(height_, value); }

    void UpdateMesh() override;
    void SetBaseMeshColor(Color value) override { setColor(value); }

private:
    float topWidth_ = 0;
    float bottomWidth_ = 0;
    float height_ = 0;
};

}  // namespace vorl
