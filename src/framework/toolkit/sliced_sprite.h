#pragma once

#include "framework/toolkit/sprite.h"

namespace vorl {

/// A sprite of any size whose borders, which its collection looks up, keep theirs. Borders that do
/// not fit shrink together.
class vexaSlicedSprite : public vexaSprite {
public:
    Anchor anchor = Anchor::MiddleCenter;
    /// Keeps a box collider at the sprite's size.
    bool createBoxCollider = false;

    /// The size before the sprite's scale.
    Vec2 dimensions() const { return dimensions_; }
    void setDimensions(Vec2 dimensions);

    Bounds GetBounds() const override;
    int GetCurrentVertexCount() const override { return kVertexCount; }
    void UpdateColors() override;
    void UpdateVertices() override;
    void UpdateGeometry() override;
    void ReshapeBounds(Vec3 dMin, Vec3 dMax) override;
    /// Takes the slot's size.
    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    bool NeedBoxCollider() const override { return createBoxCollider; }

private:
    static constexpr int kLinesPerAxis = 4;
    static constexpr int kVertexCount = kLinesPerAxis * kLinesPerAxis;

    /// Sets the size that is seen, scale included.
    void Resize(Vec2 size);

    Vec2 dimensions_{50};
};

}  // namespace vorl
