#pragma once

#include "framework/toolkit/meshes/drawable_mesh.h"
#include "framework/toolkit/meshes/gradient.h"

namespace vorl {

/// Whether a ring's gradient runs outward or around it.
enum class GradientDirection { Radial = 1, Circle = 2 };

/// A ring, a disc or a sector of one. A change to a field shows at the next `UpdateMesh`.
class TorMesh : public DrawableMesh {
public:
    /// Points in a full turn.
    int vertexCount = 20;
    /// Degrees, clockwise from straight up.
    float startAngle = 0;
    float segmentAngle = 360;
    float smallRadius = 0;
    GradientDirection direction = GradientDirection::Circle;
    /// The shape spans the times of its keys, from the small radius at 0 to the rim at 1.
    Gradient gradientColors;
    /// The width of a soft edge. With one, the gradient's alpha keys are replaced.
    int smoothWidth = 0;
    /// For an editor: rebuild on every edit.
    bool isNeedUpdateEditor = false;

    float bigRadius() const { return bigRadius_; }
    void setBigRadius(float radius) { Reshape(bigRadius_, radius); }
    /// Moves the four quarters apart, which makes a rounded rectangle of a ring.
    Vec2 stretchSize() const { return stretchSize_; }
    void setStretchSize(Vec2 size) { Reshape(stretchSize_, size); }
    Vec2 boundingBox() const { return 2.0f * (stretchSize_ + bigRadius_); }
    /// Stretches the ring to that size; it never shrinks it.
    void setBoundingBox(Vec2 box);

    void UpdateMesh() override;
    /// Gives every colour key that colour.
    void SetBaseMeshColor(Color value) override;

private:
    void SoftenEdges();

    float bigRadius_ = 20;
    Vec2 stretchSize_{0};
};

}  // namespace vorl
